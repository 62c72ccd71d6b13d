// The upload and download lists: which variables they list under the values
// that decide it, the reads they make, and their actions.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "section_checks.h"

namespace {

using Names = std::vector<std::string>;

// The helpers read a menu through show and the journal only. They leave the values set by each
// test in place.
class UploadDownloadLists : public SectionTest {
protected:
    // Entries are returned in menu order with duplicates kept, so counts and adjacency can be
    // checked.
    Names entries(const std::string& menu)
    {
        Names names;
        const Json j = show(menu);
        for (const Json& e : j["entries"]) names.push_back(e["item"].get<std::string>());
        return names;
    }
    static std::size_t distinct(const Names& n) { return std::set<std::string>(n.begin(), n.end()).size(); }
    // The i + 1 < size bound keeps an empty or one-entry list from indexing past its end.
    static bool follows(const Names& n, const std::string& first, const std::string& second)
    {
        for (std::size_t i = 0; i + 1 < n.size(); ++i)
            if (n[i] == first && n[i + 1] == second) return true;
        return false;
    }
    int reads(const std::string& menu)
    {
        const auto lines = journal(menu);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            // rfind starting at position 0 is a prefix test. Only lines that begin with the
            // getItemValue call are counted.
            return l.rfind("ItemStore::getItemValue(", 0) == 0;
        }));
    }
};

TEST_F(UploadDownloadLists, UploadListByTheIdentNumberSelection)
{
    // Selector 0 and selector 2 give the same shorter list. Only 1 gives the longer one.
    for (int selector : {1, 0, 2}) {
        SCOPED_TRACE(selector);
        set("PHY1_IDENT_NUMBER_SELECTOR", selector);
        const Names n = entries("upload_variables");
        EXPECT_EQ(n.front(), "TRD7_MEASVARVOLFLOW");
        EXPECT_EQ(n.back(), "PHY1_DEVICE_CERTIFICATION");
        EXPECT_EQ(std::count(n.begin(), n.end(), "PHY1_IDENT_NUMBER_SELECTOR"), 1);
        EXPECT_EQ(std::count(n.begin(), n.end(), "TRD15_MAINTSONICWARNLEVELREYSTAT"), 1);
        if (selector == 1) {
            EXPECT_EQ(n.size(), 556u);
            // 556 entries and 544 names mean 12 repeats. func1_tot_TOTAL accounts for two of them
            // and func2_tot_UNIT_TOT for one.
            EXPECT_EQ(distinct(n), 544u);
            EXPECT_EQ(std::count(n.begin(), n.end(), "func1_tot_TOTAL"), 3);
            EXPECT_EQ(std::count(n.begin(), n.end(), "func2_tot_UNIT_TOT"), 2);
        } else {
            // With the selector not 1, there are 349 entries and 338 names, which means 11
            // repeats.
            EXPECT_EQ(n.size(), 349u);
            EXPECT_EQ(distinct(n), 338u);
            EXPECT_TRUE(follows(n, "TOT1_MODE_TOT", "TRD11_PROCPARAASSIGNLOWFLOW"));
            EXPECT_TRUE(follows(n, "func1_ai_OUT_SCALE_decimal_point", "func1_tot_blk_object"));
            EXPECT_TRUE(follows(n, "func1_tot_PRESET_TOT", "PHY1_DEVICE_CERTIFICATION"));
        }
        // Every test reads the selection anew, also after one failed.
        EXPECT_EQ(reads("upload_variables"), 3);
    }
    const Json menu = show("upload_variables");
    EXPECT_EQ(menu["label"], "upload");
    EXPECT_EQ(menu["access"], 0);
    EXPECT_EQ(menu["actions"], Json::parse(R"({"preRead":["pre_upload"],"postRead":["post_upload"]})"));
}

TEST_F(UploadDownloadLists, DownloadListByTheSelectionAndTheTotalizerChannels)
{
    struct Case {
        int selector;
        int tot1Channel;
        int tot2Channel;
        std::size_t count;
        bool tot1Unit;
        bool tot2Unit;
        int reads;
    };
    // Selector 1 costs one more read than selector 0. A channel of 0 drops only that totalizer's
    // unit, one entry: 170 becomes 169, and 85 becomes 84. With selector 0 the second unit is
    // absent whatever its channel.
    const Case cases[] = {
        {1, 273, 273, 170, true, true, 6},
        {0, 273, 273, 85, true, false, 5},
        {0, 0, 273, 84, false, false, 5},
        {1, 273, 0, 169, true, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selector) + " " + std::to_string(c.tot1Channel) + " " +
                     std::to_string(c.tot2Channel));
        set("PHY1_IDENT_NUMBER_SELECTOR", c.selector);
        set("TOT1_CHANNEL", c.tot1Channel);
        set("TOT2_CHANNEL", c.tot2Channel);
        const Names n = entries("download_variables");
        EXPECT_EQ(n.size(), c.count);
        EXPECT_EQ(std::count(n.begin(), n.end(), "TOT1_UNIT_TOT"), c.tot1Unit ? 1 : 0);
        EXPECT_EQ(std::count(n.begin(), n.end(), "TOT2_UNIT_TOT"), c.tot2Unit ? 1 : 0);
        // The second totalizer's channel and mode follow the selection alone.
        EXPECT_EQ(std::count(n.begin(), n.end(), "TOT2_MODE_TOT"), c.selector == 1 ? 1 : 0);
        // The warning mode appears twice in every case.
        EXPECT_EQ(std::count(n.begin(), n.end(), "TRD15_MAINTSONICWARNINGMODECH1"), 2);
        EXPECT_EQ(reads("download_variables"), c.reads);
        EXPECT_EQ(n.front(), "func1_ai_CHANNEL");
        EXPECT_EQ(n.back(), c.selector == 1 ? "func2_tot_FAIL_TOT" : "func1_tot_FAIL_TOT");
    }
    const Json menu = show("download_variables");
    EXPECT_EQ(menu["label"], "download");
    EXPECT_EQ(menu["access"], 0);
    EXPECT_EQ(menu["actions"],
              Json::parse(R"({"preWrite":["check_ident_number","pre_download"],"postWrite":["post_download"]})"));
}

TEST_F(UploadDownloadLists, RepeatedRequestsKeepNothing)
{
    set("PHY1_IDENT_NUMBER_SELECTOR", 1);
    expectRepeatedRequestsKeepNothing(session, item::upload_variables, item::upload_variables);
    expectRepeatedRequestsKeepNothing(session, item::download_variables, item::download_variables);
}

}  // namespace
