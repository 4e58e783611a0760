#pragma once
// What one line of the grain bill contributes to the recipe, without its
// window: its share of the grist, its gravity contribution as SG, Plato,
// points, pounds of extract and percent of the total extract, the sucrose
// value the gravity used, and its colour in malt colour units (MCU) beside
// the recipe's total. Everything is a display; nothing changes but the
// grain bill's computed values, which are brought to the batch size first.

#include <cstdint>
#include <string>

#include "model/form.h"

namespace kettrel {

struct CurrentRecipe;
struct GrainBillValues;

class GrainDetailForm final : public Form {
public:
    struct Ctrl {
        static constexpr int Name = 1359;
        static constexpr int Weight = 1362;
        static constexpr int WeightLabel = 1363;
        static constexpr int GristPercent = 1361;
        static constexpr int Sg = 1356;
        static constexpr int Plato = 1357;
        static constexpr int Points = 1364;
        static constexpr int ExtractPercent = 1367;
        static constexpr int Extract = 1366;
        static constexpr int ExtractLabel = 1572;
        static constexpr int Sucrose = 1365;
        static constexpr int SucroseLabel = 1588;
        static constexpr int Mcu = 1355;
        static constexpr int McuPercent = 1360;
        static constexpr int TotalMcu = 1358;
        static constexpr int Help = 415;
        static constexpr int Ok = 10060;
        static constexpr int Cancel = 2;
    };
    static constexpr int32_t kHelpTopic = 9045;

    // Line `index` of the first `count` grain lines.
    GrainDetailForm(CurrentRecipe& recipe, GrainBillValues& values, const LiveSettings& live, int32_t index,
                    int32_t count);

    float LineMcu() const { return lineMcu_; }
    float TotalMcu() const { return totalMcu_; }

    FormUpdate Open() override;

private:
    CurrentRecipe& recipe_;
    GrainBillValues& values_;
    int32_t index_;
    int32_t count_;
    float lineMcu_ = 0.0f;
    float totalMcu_ = 0.0f;
};

}  // namespace kettrel
