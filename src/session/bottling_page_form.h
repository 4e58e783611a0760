#pragma once
// The session's bottling and kegging page without its window: the bottling
// or kegging date, the carbonation wanted and the fermentation temperature,
// and three packaging lines (bottled, kegged, serving tanks), each in use or
// not, carbonated naturally with a priming sugar or by force under CO2
// pressure, with a calculator for each way.
//
// The page edits the session's bottling record in place: every value taken
// is the session's at once. Its opener keeps a copy from before and puts it
// back unless the page ends with OK (Cancel, Escape and the close box all end
// it with 0). Values are stored in whole degrees F, US gallons, ounces and
// psi, whatever units the page shows.

#include <array>
#include <cstdint>

#include "model/form.h"
#include "session/bottling_carbonation_form.h"

namespace kettrel {

struct CalendarDate;
struct CurrentRecipe;
struct SessionBottlingRecord;

// What the page asks of its window.
class BottlingPagePorts {
public:
    // The bottling date's calendar, modal over the page, starting at `date`
    // (which may be no date); true (OK) when `date` holds the chosen day.
    virtual bool PickBottlingDate(CalendarDate& date) = 0;
    // The two calculators, modal over the page; true (OK) when the request
    // holds the result.
    virtual bool CalculateNaturalCarbonation(CarbonationRequest& request) = 0;
    virtual bool CalculateForcedCarbonation(CarbonationRequest& request) = 0;

protected:
    ~BottlingPagePorts() = default;
};

// The carbonation level radio for a number of volumes: "Low" up to 1.9,
// "Medium" up to 2.7, "High" above (the volumes as stored, in single
// precision, against the plain figures).
enum class CarbonationLevel : uint8_t { Low, Medium, High };
CarbonationLevel CarbonationLevelOf(float co2Volumes);

class BottlingPageForm final : public Form {
public:
    // The controls of one packaging line.
    struct LineCtrls {
        int inUse;  // the check box
        int amount;
        int amountLabel;
        int days;
        int daysLabel;
        int natural;  // radios
        int forced;
        int naturalCalc;
        int priming;
        int primingLabel;
        int liquid;
        int liquidLabel;
        int cornSugar;  // radios
        int dme;
        int other;
        int temperature;
        int temperatureLabel;
        int forcedCalc;
        int pressure;
        int pressureLabel;
    };
    static constexpr std::array<LineCtrls, 3> kLines = {{
        {1079, 1054, 1281, 1084, 1333, 1101, 1102, 1110, 1060, 1288, 1068, 1285, 1023, 1020, 1021, 1078, 1278, 1111,
         1082, 1330},
        {1080, 1056, 1282, 1091, 1334, 1058, 1059, 1112, 1070, 1289, 1072, 1286, 1024, 1025, 1026, 1087, 1279, 1113,
         1089, 1331},
        {5107, 1061, 1283, 1098, 1335, 1063, 1064, 1114, 1074, 1290, 1076, 1287, 1027, 1028, 1029, 1094, 1280, 1115,
         1096, 1332},
    }};
    struct Ctrl {
        static constexpr int Name = 8048;
        static constexpr int BottlingDate = 1461;
        static constexpr int PickDate = 1462;  // "Pick It!"
        static constexpr int Co2Volumes = 1065;
        static constexpr int Low = 5108;
        static constexpr int Medium = 5109;
        static constexpr int High = 5110;
        static constexpr int FermentationTemp = 1104;
        static constexpr int FermentationTempUnit = 1277;
        static constexpr int Print = 414;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
        static constexpr int CloseBox = kCloseBoxCommand;
    };
    static constexpr int32_t kHelpTopic = 10002;
    static constexpr const char* kCaption = "Brewing Session - Bottling and Kegging";

    // `printout` prints the record as the page shows it.
    BottlingPageForm(SessionBottlingRecord& record, const CurrentRecipe& recipe, const LiveSettings& live,
                     BottlingPagePorts& ports, FormPrintout printout = {});

    FormUpdate Open() override;
    FormUpdate Clicked(int ctrl) override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

private:
    // The line whose control this is, with the line's index; nothing for a
    // control of no line.
    bool LineOf(int ctrl, std::size_t& line) const;
    uint8_t& InUse(std::size_t line);
    void ShowStyleType(FormUpdate& update) const;
    void ShowDate(FormUpdate& update) const;
    void ShowLevel(FormUpdate& update) const;
    void ShowLine(std::size_t line, FormUpdate& update);
    void EnableLine(std::size_t line, FormUpdate& update);
    void PickDate(FormUpdate& update);
    void NaturalCalc(std::size_t line, FormUpdate& update);
    void ForcedCalc(std::size_t line, FormUpdate& update);
    void LineClicked(std::size_t line, int ctrl, FormUpdate& update);

    SessionBottlingRecord& b_;
    const CurrentRecipe& recipe_;
    BottlingPagePorts& ports_;
    // The page's printout of what it shows; none: Print stays disabled.
    FormPrintout printout_;
};

}  // namespace kettrel
