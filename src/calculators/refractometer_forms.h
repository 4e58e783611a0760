#pragma once
// The three refractometer calculators without their windows: a reading typed
// or stepped on one scale (Brix, Zeiss, RI) gives the other two, the net
// readings and the calculator's results. Each also shows the calibration in
// force and follows the calibration window's notices: the reading on the
// scale whose water value did not change stands for the sample.
//
// The session's reading dialogs are the same forms with a Cancel button and
// their own opening and OK (session/session_refractometer.h).

#include <cstdint>

#include "calculators/refractometer_tools.h"
#include "model/tool_form.h"

namespace kettrel {

// The notices the calibration window sends the open calculators: which
// calibration value changed.
inline constexpr int kRefractNoticeFactor = 7000;  // also after its Cancel
inline constexpr int kRefractNoticeBrixWater = 7001;
inline constexpr int kRefractNoticeZeissWater = 7002;
inline constexpr int kRefractNoticeRiWater = 7003;

class RefractometerForm : public ToolForm {
public:
    // Shown by every calculator.
    static constexpr int kNetBrix = 42000;
    static constexpr int kNetZeiss = 42001;
    static constexpr int kNetRi = 42002;
    static constexpr int kZeissWater = 1205;
    static constexpr int kBrixWater = 1207;
    static constexpr int kRiWater = 1209;
    static constexpr int kCancel = 2;  // the session's dialogs

    // The calibration notices; other buttons as the frame.
    FormUpdate Clicked(int ctrl) override;
    // The RI arrows never leave a value below water's reading.
    FormUpdate Spun(int ctrl, int direction) override;

    const RefractReadings& Readings() const { return r_; }

protected:
    struct ReadingIds {
        int brix;
        int zeiss;
        int ri;
    };
    RefractometerForm(const LiveSettings& live, const Frame& frame, ReadingIds ids, RefractReadings& readings);

    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;

    // The calculator's results from the readings and its own inputs.
    virtual void Compute() = 0;
    // Shows the results and the calculator's own fields.
    virtual void ShowOwn(FormUpdate& update) = 0;
    // The calibration changed; the readings already follow it.
    virtual void Recalibrated() { Compute(); }

    // Raw Zeiss and RI from the raw Brix reading; raw Brix and RI from a raw
    // Zeiss reading.
    void FromBrix();
    void FromZeiss();
    // Every field: the readings, the net readings, the water readings and
    // the calculator's own.
    void ShowAll(FormUpdate& update);
    // The opening's answer: the title and every field.
    FormUpdate Opened(const char* title);
    // A gravity and its twin in degrees Plato: the twin of the one taken
    // follows it. False for any other field.
    bool FollowTwin(int ctrl, int sgCtrl, float& sg, int platoCtrl, float& plato, FormUpdate& update);
    void ShowFigure(int ctrl, const char* format, float value, FormUpdate& update);
    // A field of the calculator's own that is a result.
    void AddResult(int ctrl);

    // The field typed in keeps its text.
    void ShowReadings(FormUpdate& update, int except);

    ReadingIds ids_;
    RefractReadings& r_;
};

// "Refractometer - Wort Gravity".
class RefractWortGravityForm : public RefractometerForm {
public:
    struct Ctrl {
        static constexpr int Brix = 1174;
        static constexpr int Zeiss = 1175;
        static constexpr int Ri = 1180;
        static constexpr int Sg = 1178;
        static constexpr int TrueBrix = 1179;
        static constexpr int Factor = 1203;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 12001;

    RefractWortGravityForm(RefractWortValues& values, const LiveSettings& live);

    FormUpdate Open() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    RefractWortGravityForm(RefractWortValues& values, const LiveSettings& live, const Frame& frame);

    // The readings wort of the kept SG gives.
    void StartFromSg();
    // The wort a raw Zeiss reading stands for.
    void StartFromZeiss(float rawZeiss);
    virtual const RefractPrintSession* PrintSession() const { return nullptr; }

    void Compute() override;
    void ShowOwn(FormUpdate& update) override;
    void Recalibrated() override;

    RefractWortValues& v_;
};

// "Refractometer - Gravity During Fermentation".
class RefractFermentingGravityForm : public RefractometerForm {
public:
    struct Ctrl {
        static constexpr int Brix = 1182;
        static constexpr int Zeiss = 1183;
        static constexpr int Ri = 1199;
        static constexpr int Og = 1554;
        static constexpr int OgPlato = 1556;
        static constexpr int Sg = 1186;
        static constexpr int Plato = 1187;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 12002;

    RefractFermentingGravityForm(RefractFermentingValues& values, const LiveSettings& live);

    FormUpdate Open() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // `ogGiven`: the original gravity is given and shown as a result.
    RefractFermentingGravityForm(RefractFermentingValues& values, const LiveSettings& live, const Frame& frame,
                                 bool ogGiven);

    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;
    virtual const RefractPrintSession* PrintSession() const { return nullptr; }

    void Compute() override;
    void ShowOwn(FormUpdate& update) override;
    void Recalibrated() override;

    RefractFermentingValues& v_;
    bool ogGiven_ = false;
};

// "Refractometer - % Alcohol, OG and Residual Extract".
class RefractAlcoholForm : public RefractometerForm {
public:
    struct Ctrl {
        static constexpr int Brix = 1189;
        static constexpr int Zeiss = 1190;
        static constexpr int Ri = 1201;
        static constexpr int FinalSg = 1188;
        static constexpr int FinalPlato = 1137;
        static constexpr int Abv = 1193;
        static constexpr int Abw = 1194;
        static constexpr int Og = 1195;
        static constexpr int OriginalExtract = 1196;
        static constexpr int ResidualSg = 1197;
        static constexpr int RealExtract = 1198;
        static constexpr int Adf = 1174;
        static constexpr int Rdf = 1175;
        static constexpr int Print = kToolPrint;
        static constexpr int Help = kToolHelp;
        static constexpr int Ok = kToolOk;
    };
    static constexpr int32_t kHelpTopic = 12003;

    RefractAlcoholForm(RefractAlcoholValues& values, const LiveSettings& live);

    FormUpdate Open() override;
    void Print(PrintState& print, PrinterChooser& printers) override;

protected:
    // `degrees`: it shows the degrees of fermentation.
    RefractAlcoholForm(RefractAlcoholValues& values, const LiveSettings& live, const Frame& frame, bool degrees);

    void Changed(int ctrl, Cause cause, float before, FormUpdate& update) override;
    virtual const RefractPrintSession* PrintSession() const { return nullptr; }

    void Compute() override;
    void ShowOwn(FormUpdate& update) override;

    RefractAlcoholValues& v_;
    bool degrees_ = true;
};

}  // namespace kettrel
