/*
 * Tests exchange files, which carry database records back to back in their encoded form. Import
 * asks for a file path, merges each whole record read into the live table and, unless cancelled,
 * saves the table to the database file. A replacement needs a Yes or a YesToAll answer, and some
 * fields of the existing entry are kept. Export appends one encoded record to a file in the
 * current folder. ScriptedPrompts stands in for the user: it hands out queued path and message
 * answers in order and records every message and file request so the tests can check them
 * afterwards.
 */
#include "databases/exchange_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "model/system_files.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace kettrel::KETTREL_UNITY_ID {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// Caption of each replacement question; Captions() compares against it to count how many questions
// were asked.
constexpr const char* kReplaceCaption = "Confirm Database Item Replacement";
// Text of the one message shown after a successful save; tests count it to tell a saved import
// from a failed or cancelled one.
constexpr const char* kImported = "Data Successfully Imported!";

// Builds a grain malt whose name, origin, gravity and colour vary by test; both yields are fixed
// and every other field keeps its default value.
MaltRecord Malt(std::string_view name, std::string_view origin, float potential = 1.037f, float color = 2.0f)
{
    MaltRecord malt;
    SetText(malt.name, name);
    SetText(malt.origin, origin);
    malt.type = kMaltTypeGrain;
    malt.potential = potential;
    malt.color = color;
    malt.fineGrindYield = 80.0f;
    malt.coarseGrindYield = 78.5f;
    return malt;
}

// Builds an extra with a name, a type and an optional stock, leaving every other field at its
// default.
ExtraRecord Extra(std::string_view name, uint8_t type, float stock = 0.0f)
{
    ExtraRecord extra;
    SetText(extra.name, name);
    extra.type = type;
    extra.stock = stock;
    return extra;
}

// Encodes the records in order into one buffer, giving the byte image of an exchange file; the
// export test compares files against it.
std::vector<uint8_t> ExchangeBytes(const std::vector<MaltRecord>& malts)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    for (const MaltRecord& malt : malts)
        EncodeMaltRecord(malt, out);
    return bytes;
}

// Same as ExchangeBytes for the other databases; the caller passes the matching encoder, such as
// EncodeHopRecord.
template <typename Record, typename Encode>
std::vector<uint8_t> ExchangeBytesOf(const std::vector<Record>& records, Encode encode)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    for (const Record& record : records)
        encode(record, out);
    return bytes;
}

// Inside a void helper, a failed ASSERT_TRUE only returns from this helper, so the calling test
// goes on and still reports the failure.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(WriteFileSafely(path, bytes));
}

// A file that cannot be read gives an empty buffer, so comparing it with a saved snapshot fails
// instead of throwing.
std::vector<uint8_t> FileBytes(const std::string& path)
{
    return ReadWholeFile(path).value_or(std::vector<uint8_t>{});
}

// Captions in the order the messages were shown, so a test can check both how many questions came
// and where the closing message falls.
std::vector<std::string> Captions(const ScriptedPrompts& prompts)
{
    std::vector<std::string> captions;
    for (const auto& message : prompts.messages)
        captions.push_back(message.caption);
    return captions;
}

// Counts messages whose text matches exactly; a text that is only contained in a message is not
// counted.
int CountText(const ScriptedPrompts& prompts, const std::string& text)
{
    int n = 0;
    for (const auto& message : prompts.messages)
        n += message.text == text ? 1 : 0;
    return n;
}

// A program folder with a malt database of the given records, loaded live
// as the maintenance dialog holds it, and an exchange file in another folder.
class MaltImport : public ::testing::Test {
protected:
    // Both folders carry a trailing slash in every test here. The database is allocated before
    // Database() loads into it.
    void SetUp() override
    {
        folders.programFolder = program.Path() + "/";
        AllocateMaltDatabase(malts);
    }

    // Writes the records to the malt database file and loads them back, so the live table and the
    // file start out equal. The snapshot in `before` is taken after the write, so tests can prove
    // that an import left the file unchanged.
    void Database(const std::vector<MaltRecord>& records)
    {
        MaltTable table;
        for (const MaltRecord& record : records)
            table.slots[static_cast<std::size_t>(table.count++)] = record;
        ASSERT_TRUE(WriteDatabaseFile(MaltDatabasePath(folders.programFolder), table));
        ASSERT_EQ(LoadMaltDatabase(malts, folders.programFolder).state, DatabaseFileState::Read);
        before = FileBytes(MaltDatabasePath(folders.programFolder));
    }

    // Each call writes the same path, received.mim, so it replaces the file from any earlier call.
    // extraBytes of filler after the records make a trailing part record; for example,
    // kMaltRecordSize - 1 bytes is one byte short of a whole record.
    std::string ExchangeFile(const std::vector<MaltRecord>& records, std::size_t extraBytes = 0)
    {
        std::vector<uint8_t> bytes = ExchangeBytes(records);
        bytes.insert(bytes.end(), extraBytes, 0x41);
        const std::string path = received.File("received.mim");
        WriteFile(path, bytes);
        return path;
    }

    // Queues the path as the dialog's answer and then runs the import. Each call uses up exactly
    // one queued path.
    bool Import(const std::string& path)
    {
        prompts.pathAnswers.push_back(path);
        return ImportMaltRecords(folders, prompts, malts, picked);
    }

    // Reads the database file back from disk. A failed read is not checked, so the default table
    // comes back.
    MaltTable Saved()
    {
        MaltTable table;
        ReadDatabaseFile(MaltDatabasePath(folders.programFolder), table);
        return table;
    }

    // Holds the malt database; exchange files are kept in `received`, so a test can see the import
    // move the current folder.
    TempFolder program;
    TempFolder received;
    ProgramFolders folders;
    ScriptedPrompts prompts;
    MaltDatabase malts;
    // Receives the last record the import read, in its merged form.
    MaltRecord picked;
    std::vector<uint8_t> before;
};

TEST_F(MaltImport, YesToAllReplacesEveryExistingEntryAfterOneQuestion)
{
    // Potential 1.036 and colour 2.0 are the values a replacement must keep.
    Database({Malt("Pale", "US", 1.036f, 2.0f), Malt("Munich", "DE", 1.035f, 9.0f), Malt("Crystal", "UK")});
    // Stock is set only in memory after the load, so a saved stock of 12.5 shows that the merge
    // keeps the live entry's stock and that the save writes the live table.
    malts.live->slots[0].stock = 12.5f;
    malts.live->slots[1].stock = 3.0f;

    // The incoming Pale changes potential, colour and stock, none of which may reach the table,
    // and supplier, comment and limit, which must.
    MaltRecord pale = Malt("Pale", "US", 1.038f, 3.0f);
    SetText(pale.supplier, "Maltings Ltd");
    SetText(pale.comment, "New comment");
    pale.stock = 99.0f;
    pale.maxInBatch = 100.0f;
    MaltRecord munich = Malt("Munich", "DE", 1.037f, 10.0f);
    munich.fineGrindYield = 77.0f;
    prompts.messageAnswers = {MessageAnswer::YesToAll};
    EXPECT_TRUE(Import(ExchangeFile({pale, munich})));

    // One question covers both existing entries after YesToAll, and the second message is the
    // success notice.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].caption, kReplaceCaption);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::YesYesToAllNoCancel);
    EXPECT_EQ(prompts.messages[1].text, kImported);
    EXPECT_EQ(prompts.messages[1].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[1].icon, MessageIcon::Warning);

    // Stock, potential and colour stay the brewer's; the rest is the file's.
    const MaltTable saved = Saved();
    // Still three entries: both records replaced existing ones and none was added.
    ASSERT_EQ(saved.count, 3);
    EXPECT_EQ(TextOf(saved.slots[0].supplier), "Maltings Ltd");
    EXPECT_EQ(TextOf(saved.slots[0].comment), "New comment");
    EXPECT_EQ(saved.slots[0].maxInBatch, 100.0f);
    EXPECT_EQ(saved.slots[0].stock, 12.5f);
    EXPECT_EQ(saved.slots[0].potential, 1.036f);
    EXPECT_EQ(saved.slots[0].color, 2.0f);
    EXPECT_EQ(malts.live->slots[1].fineGrindYield, 77.0f);  // yields as the file has them
    EXPECT_EQ(malts.live->slots[1].stock, 3.0f);
    EXPECT_EQ(malts.live->slots[1].color, 9.0f);
    // The picked record is the last one read, as merged.
    EXPECT_EQ(TextOf(picked.name), "Munich");
    // The picked record keeps the stored stock of 3.0, not the file's default of 0.
    EXPECT_EQ(picked.stock, 3.0f);
}

TEST_F(MaltImport, TheQuestionNamesTheEntryAndSaysWhatAReplacementKeeps)
{
    Database({Malt("Pale", "US")});
    prompts.messageAnswers = {MessageAnswer::No};
    // The one record was declined, so the import returns false.
    EXPECT_FALSE(Import(ExchangeFile({Malt("Pale", "US")})));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              std::string("Pale US\nThis Malt type already exists in the database!\n\n") + kConfirmReplaceNote +
                  "\n\nReplacing the item will NOT overwrite your existing inventory amounts, Gravity or Color "
                  "settings.\n\nDo you wish to replace this item?");
}

TEST_F(MaltImport, NoToEveryQuestionChangesNothing)
{
    Database({Malt("Pale", "US"), Malt("Munich", "DE")});
    prompts.messageAnswers = {MessageAnswer::No, MessageAnswer::No};
    MaltRecord changed = Malt("Pale", "US");
    SetText(changed.comment, "changed");
    EXPECT_FALSE(Import(ExchangeFile({changed, Malt("Munich", "DE")})));
    // One question for each existing record, and no success message because nothing changed.
    EXPECT_EQ(Captions(prompts), (std::vector<std::string>{kReplaceCaption, kReplaceCaption}));
    EXPECT_EQ(TextOf(malts.live->slots[0].comment), "");
    // The database file is not rewritten, byte for byte.
    EXPECT_EQ(FileBytes(MaltDatabasePath(folders.programFolder)), before);
}

TEST_F(MaltImport, CancelAfterTwoReplacementsKeepsThemInMemoryButNotInTheFile)
{
    Database({Malt("A", "US"), Malt("B", "US"), Malt("C", "US")});
    std::vector<MaltRecord> incoming = {Malt("A", "US"), Malt("New", "US"), Malt("B", "US"), Malt("C", "US")};
    for (MaltRecord& malt : incoming)
        SetText(malt.comment, "imported");
    // A is replaced, New is added without a question because it has no match, B is replaced, and
    // Cancel comes at C.
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_FALSE(Import(ExchangeFile(incoming)));

    EXPECT_EQ(prompts.messages.size(), 3u);  // no success message
    // Four entries: New was appended after the three existing ones.
    EXPECT_EQ(malts.live->count, 4);
    EXPECT_EQ(TextOf(malts.live->slots[0].comment), "imported");
    EXPECT_EQ(TextOf(malts.live->slots[1].comment), "imported");
    // C was the record being asked about at the cancel, so it keeps its old comment.
    EXPECT_EQ(TextOf(malts.live->slots[2].comment), "");
    EXPECT_EQ(TextOf(malts.live->slots[3].name), "New");
    // Cancel ends the import before the save, so the file still holds the first three records
    // without the replacements.
    EXPECT_EQ(FileBytes(MaltDatabasePath(folders.programFolder)), before);
    EXPECT_EQ(TextOf(picked.name), "C");
}

TEST_F(MaltImport, AFullTableTakesWhatFitsAndSaysSoForEveryRecordLeftOut)
{
    std::vector<MaltRecord> records;
    // 997 entries; the test expects room for only two more, so the table is full at 999.
    for (int i = 0; i < 997; ++i)
        records.push_back(Malt("Malt " + std::to_string(i), "US"));
    Database(records);
    std::vector<MaltRecord> incoming;
    for (int i = 0; i < 5; ++i) {
        incoming.push_back(Malt("Import " + std::to_string(i), "US"));
        incoming.back().stock = 7.0f;
    }
    EXPECT_TRUE(Import(ExchangeFile(incoming)));

    // Import 2, 3 and 4 do not fit, which gives three "Full" messages, one for each record left
    // out, and the success message still comes last.
    EXPECT_EQ(CountText(prompts, "The Malt Database is Full!"), 3);
    EXPECT_EQ(CountText(prompts, kImported), 1);
    EXPECT_EQ(prompts.messages.back().text, kImported);
    const MaltTable saved = Saved();
    ASSERT_EQ(saved.count, 999);
    EXPECT_EQ(TextOf(saved.slots[997].name), "Import 0");
    EXPECT_EQ(TextOf(saved.slots[998].name), "Import 1");
    // The file gave this record a stock of 7, but a newly added entry starts with no stock.
    EXPECT_EQ(saved.slots[997].stock, 0.0f);  // a new entry has nothing in stock
}

TEST_F(MaltImport, ATrailingPartRecordIsIgnoredAndAnEmptyFileChangesNothing)
{
    Database({});
    // One whole record plus a fragment one byte short of a second: only the whole record is
    // merged.
    EXPECT_TRUE(Import(ExchangeFile({Malt("Pale", "US")}, kMaltRecordSize - 1)));
    EXPECT_EQ(malts.live->count, 1);

    prompts.messages.clear();
    const std::vector<uint8_t> saved = FileBytes(MaltDatabasePath(folders.programFolder));
    // A file holding only a fragment and an empty file both count as nothing to import, so they
    // return false and show no message.
    EXPECT_FALSE(Import(ExchangeFile({}, kMaltRecordSize - 1)));
    EXPECT_FALSE(Import(ExchangeFile({})));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(malts.live->count, 1);
    EXPECT_EQ(FileBytes(MaltDatabasePath(folders.programFolder)), saved);
}

TEST_F(MaltImport, ACancelledDialogEndsSilentlyAndAFileThatCannotBeReadSaysSo)
{
    Database({});
    // A missing path means the dialog was cancelled; the import ends with no message.
    prompts.pathAnswers.push_back(std::nullopt);
    EXPECT_FALSE(ImportMaltRecords(folders, prompts, malts, picked));
    EXPECT_TRUE(prompts.messages.empty());

    EXPECT_FALSE(Import(received.File("absent.mim")));  // a name typed that names no file
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "The file " + received.File("absent.mim") + " does not exist, so nothing was imported.");
    EXPECT_EQ(prompts.messages[0].caption, "Kettrel");
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Warning);
    // A folder path exists but cannot be read as a file, which gives a different message from a
    // missing file.
    EXPECT_FALSE(Import(received.Path() + "/."));  // a folder chosen
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text,
              "The file " + received.Path() + "/. cannot be read, so nothing was imported.");
    EXPECT_EQ(malts.live->count, 0);
    EXPECT_EQ(FileBytes(MaltDatabasePath(folders.programFolder)), before);

    // The dialog: the malt pattern, started in the program folder; it moves
    // the current folder to the chosen file's.
    ASSERT_FALSE(prompts.fileRequests.empty());
    EXPECT_EQ(prompts.fileRequests[0].filterDescription, "Malt Import File");
    EXPECT_EQ(prompts.fileRequests[0].extension, "mim");
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "*.mim");
    EXPECT_EQ(prompts.fileRequests[0].folder, folders.programFolder);
    // Even though reading failed, the chosen path moved the current folder to the received folder,
    // with its trailing slash.
    EXPECT_EQ(folders.currentFolder, received.Path() + "/");
}

TEST_F(MaltImport, ASaveThatFailsIsReportedAndTheImportedRecordsStay)
{
    // Starts with an empty database, so the one imported record is an addition.
    Database({});
    // A read-only malt database makes the save fail.
    std::filesystem::permissions(MaltDatabasePath(folders.programFolder), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // Still true: the record was merged even though the save then failed.
    EXPECT_TRUE(Import(ExchangeFile({Malt("Pale", "US")})));
    EXPECT_EQ(malts.live->count, 1);
    EXPECT_EQ(CountText(prompts, kImported), 0);
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The failure message names the database file, and no success message follows it.
    EXPECT_NE(prompts.messages[0].text.find("MALT.DAT"), std::string::npos);
    EXPECT_EQ(FileBytes(MaltDatabasePath(folders.programFolder)), before);
}

TEST_F(MaltImport, ARecordTwiceInTheFileIsAskedAboutTwiceUnlessYesToAll)
{
    // Duplicates within the file are checked one at a time against the table as it stands.
    Database({Malt("Pale", "US")});
    prompts.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};
    EXPECT_TRUE(Import(ExchangeFile({Malt("Pale", "US"), Malt("Pale", "US")})));
    EXPECT_EQ(Captions(prompts), (std::vector<std::string>{kReplaceCaption, kReplaceCaption, "Kettrel"}));

    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::YesToAll};
    EXPECT_TRUE(Import(ExchangeFile({Malt("Pale", "US"), Malt("Pale", "US")})));
    // After YesToAll, the second copy is replaced without another question.
    EXPECT_EQ(Captions(prompts), (std::vector<std::string>{kReplaceCaption, "Kettrel"}));

    // A new record twice: the first is added, the second then exists.
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::No};
    // The first Pale UK is added without a question. The second copy then matches it, is asked
    // about and is declined, so the count stays at 2.
    EXPECT_TRUE(Import(ExchangeFile({Malt("Pale", "UK"), Malt("Pale", "UK")})));
    EXPECT_EQ(malts.live->count, 2);
    EXPECT_EQ(Captions(prompts), (std::vector<std::string>{kReplaceCaption, "Kettrel"}));
}

// ---- Keys, kept fields and texts of the other databases ----------------------

TEST(ExchangeMerge, KeysAndKeptFieldsOfEachDatabase)
{
    // One prompt object serves every part below; its messages are cleared before each merge.
    ScriptedPrompts prompts;

    // Hops keep stock, alpha and beta; the key is name and origin, case and all.
    HopTable hops;
    HopRecord hop;
    SetText(hop.name, "Cascade");
    SetText(hop.origin, "US");
    hop.alpha = 5.5f;
    hop.beta = 6.0f;
    hop.stock = 16.0f;
    hops.slots[0] = hop;
    hops.count = 1;
    HopRecord incomingHop = hop;
    incomingHop.alpha = 7.0f;
    incomingHop.beta = 5.0f;
    incomingHop.stock = 1.0f;
    incomingHop.storageFactor = 50.0f;
    HopRecord otherCase = hop;
    // A name that differs only in case does not match, so this record is added rather than
    // replacing Cascade.
    SetText(otherCase.name, "CASCADE");
    prompts.messageAnswers = {MessageAnswer::Yes};
    HopRecord pickedHop;
    ExchangeMergeResult merged = MergeExchangeRecords(
        ExchangeBytesOf<HopRecord>({incomingHop, otherCase}, EncodeHopRecord), hops, prompts, pickedHop);
    EXPECT_EQ(merged.replaced, 1);
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(hops.slots[0].alpha, 5.5f);
    EXPECT_EQ(hops.slots[0].beta, 6.0f);
    EXPECT_EQ(hops.slots[0].stock, 16.0f);
    // The storage factor is not a kept field, so it takes the file's value.
    EXPECT_EQ(hops.slots[0].storageFactor, 50.0f);
    // The new entry starts with no stock although the stored Cascade had 16.
    EXPECT_EQ(hops.slots[1].stock, 0.0f);
    EXPECT_EQ(prompts.messages[0].text.substr(0, prompts.messages[0].text.find("\n\n")),
              "Cascade US\nThis Hop type already exists in the database!");

    // Yeasts: name, catalogue number and lab; the question shows lab and name.
    YeastTable yeasts;
    YeastRecord yeast;
    SetText(yeast.name, "London Ale");
    SetText(yeast.lab, "Lab A");
    SetText(yeast.catalogNumber, "1028");
    yeast.stock = 2.0f;
    yeasts.slots[0] = yeast;
    yeasts.count = 1;
    // A different catalogue number makes a new yeast, and it is added without a question.
    YeastRecord otherNumber = yeast;
    SetText(otherNumber.catalogNumber, "1029");
    YeastRecord same = yeast;
    // The file's stock of 0 is ignored; the stored 2.0 stays while the attenuation is replaced.
    same.stock = 0.0f;
    same.attenuationHigh = 77;
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::Yes};
    YeastRecord pickedYeast;
    merged = MergeExchangeRecords(ExchangeBytesOf<YeastRecord>({otherNumber, same}, EncodeYeastRecord), yeasts,
                                  prompts, pickedYeast);
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(merged.replaced, 1);
    EXPECT_EQ(yeasts.slots[0].stock, 2.0f);
    EXPECT_EQ(yeasts.slots[0].attenuationHigh, 77);
    // Only the matching record was asked about.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text.substr(0, prompts.messages[0].text.find("\n\n")),
              "Lab A London Ale\nThis Yeast type already exists in the database!");

    // Extras: a name with another type is another extra; stock is kept.
    ExtraTable extras;
    // The same name with the herb type below does not match this fining, so it is added.
    extras.slots[0] = Extra("Irish Moss", kExtraTypeFining, 4.0f);
    extras.count = 1;
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::Yes};
    ExtraRecord pickedExtra;
    merged = MergeExchangeRecords(ExchangeBytesOf<ExtraRecord>({Extra("Irish Moss", kExtraTypeHerb, 9.0f),
                                                                Extra("Irish Moss", kExtraTypeFining, 9.0f)},
                                                               EncodeExtraRecord),
                                  extras, prompts, pickedExtra);
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(merged.replaced, 1);
    EXPECT_EQ(extras.slots[0].stock, 4.0f);
    // The added extra starts with no stock although the file gave it 9.
    EXPECT_EQ(extras.slots[1].stock, 0.0f);
    // The entry name is followed by a space even though nothing comes after it.
    EXPECT_EQ(prompts.messages[0].text.substr(0, prompts.messages[0].text.find("\n\n")),
              "Irish Moss \nThis extra type already exists in the database!");

    // Water profiles keep nothing; their question brings its own blank lines.
    WaterProfileTable waters;
    // Every field of a water profile is replaced, so the sulfate becomes 800.
    WaterProfileRecord water;
    SetText(water.name, "Burton");
    water.sulfate = 600.0f;
    waters.slots[0] = water;
    waters.count = 1;
    WaterProfileRecord newer = water;
    newer.sulfate = 800.0f;
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::Yes};
    WaterProfileRecord pickedWater;
    MergeExchangeRecords(ExchangeBytesOf<WaterProfileRecord>({newer}, EncodeWaterProfileRecord), waters, prompts,
                         pickedWater);
    EXPECT_EQ(waters.slots[0].sulfate, 800.0f);
    // Unlike the malt question, this one has no paragraph about kept fields.
    EXPECT_EQ(prompts.messages[0].text, std::string("Burton\nThis Water type already exists in the database!\n\n") +
                                            kConfirmReplaceNote + "\n\nDo you wish to replace this item?");

    // Styles: style name, category name and type.
    StyleTable styles;
    StyleRecord style;
    SetText(style.styleName, "Dry Stout");
    SetText(style.categoryName, "Stout");
    style.type = kStyleTypeAle;
    styles.slots[0] = style;
    styles.count = 1;
    // Same style and category names but another type, so it is a new style.
    StyleRecord lager = style;
    lager.type = kStyleTypeLager;
    StyleRecord replacement = style;
    replacement.ibuMax = 45.0f;
    prompts.messages.clear();
    prompts.messageAnswers = {MessageAnswer::Yes};
    StyleRecord pickedStyle;
    merged = MergeExchangeRecords(ExchangeBytesOf<StyleRecord>({lager, replacement}, EncodeStyleRecord), styles,
                                  prompts, pickedStyle);
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(merged.replaced, 1);
    EXPECT_EQ(styles.slots[0].ibuMax, 45.0f);
    EXPECT_EQ(prompts.messages[0].text.substr(0, prompts.messages[0].text.find("\n\n")),
              "Dry Stout Stout\nThis Style already exists in the database!");
}

TEST(ExchangeMerge, TheQuestionShowsEightBitTextsAsUnicode)
{
    MaltTable table;
    // The name holds the single byte 0xE9.
    table.slots[0] = Malt("Pils\xE9", "CZ");
    table.count = 1;
    ScriptedPrompts prompts;
    prompts.messageAnswers = {MessageAnswer::No};
    MaltRecord picked;
    // The file holds the stored record itself, so the question is asked and declined.
    MergeExchangeRecords(ExchangeBytes({table.slots[0]}), table, prompts, picked);
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The byte becomes the two-byte UTF-8 sequence C3 A9, which makes the first ten bytes 4 + 2 +
    // 4 (" CZ\n").
    EXPECT_EQ(prompts.messages[0].text.substr(0, 10), "Pils\xC3\xA9 CZ\n");
}

TEST(ExchangeMerge, RecordsAfterTheUsedSlotsAreNotFound)
{
    // A deleted last record leaves its bytes in the slot after the count.
    MaltTable table;
    table.slots[0] = Malt("Deleted", "US");
    table.count = 0;
    EXPECT_EQ(FindMaltRecord(table, Malt("Deleted", "US")), -1);
    table.count = 1;
    EXPECT_EQ(FindMaltRecord(table, Malt("Deleted", "US")), 0);
    // Same name with another origin does not match, because origin is part of the key.
    EXPECT_EQ(FindMaltRecord(table, Malt("Deleted", "UK")), -1);
}

// ---- Export --------------------------------------------------------------------

TEST(ExchangeExport, AppendsEachRecordToTheFileInTheCurrentFolder)
{
    TempFolder program;
    TempFolder current;
    ProgramFolders folders;
    folders.programFolder = program.Path() + "/";
    // Export writes to the current folder, never to the program folder.
    folders.currentFolder = current.Path() + "/";

    MaltRecord malt = Malt("Pale", "US");
    SetText(malt.comment, "tail");
    // A byte after the terminator is still part of the encoded record.
    malt.comment[100] = 'x';  // bytes after the terminator travel too
    EXPECT_TRUE(ExportMaltRecord(folders, malt));
    EXPECT_TRUE(ExportMaltRecord(folders, malt));
    const std::vector<uint8_t> one = ExchangeBytes({malt});
    std::vector<uint8_t> two = one;
    // Two exports give two encoded copies one after the other, so export appends rather than
    // overwrites.
    two.insert(two.end(), one.begin(), one.end());
    EXPECT_EQ(FileBytes(current.File("Malt.mim")), two);
    EXPECT_FALSE(FileExists(program.File("Malt.mim")));

    // The style file is the style set's.
    StyleRecord style;
    SetText(style.styleName, "Bock");
    // Each style set has its own export file, and each file holds one record.
    EXPECT_TRUE(ExportStyleRecord(folders, StyleSet::Aha, style));
    EXPECT_TRUE(ExportStyleRecord(folders, StyleSet::Bjcp, style));
    EXPECT_EQ(FileBytes(current.File("Style.asim")).size(), kStyleRecordSize);
    EXPECT_EQ(FileBytes(current.File("Style.bsim")).size(), kStyleRecordSize);

    // The remaining kinds: exporting a default record must create a file of exactly one record's
    // size.
    const struct {
        std::function<bool()> exportOne;
        const char* file;
        std::size_t size;
    } kinds[] = {
        {[&] { return ExportHopRecord(folders, HopRecord{}); }, "Hop.him", kHopRecordSize},
        {[&] { return ExportYeastRecord(folders, YeastRecord{}); }, "Yeast.yim", kYeastRecordSize},
        {[&] { return ExportWaterProfileRecord(folders, WaterProfileRecord{}); }, "Water.wim", kWaterProfileRecordSize},
        {[&] { return ExportExtraRecord(folders, ExtraRecord{}); }, "Extra.eim", kExtraRecordSize},
    };
    for (const auto& kind : kinds) {
        // Naming the file on failure shows which kind broke.
        EXPECT_TRUE(kind.exportOne()) << kind.file;
        EXPECT_EQ(FileBytes(current.File(kind.file)).size(), kind.size) << kind.file;
    }
}

TEST(ExchangeExport, AFileThatCannotBeWrittenIsSkipped)
{
    TempFolder current;
    ProgramFolders folders;
    // A folder that does not exist: export fails and does not create the folder.
    folders.currentFolder = current.Path() + "/gone/";
    EXPECT_FALSE(ExportMaltRecord(folders, Malt("Pale", "US")));
    EXPECT_FALSE(FileExists(current.Path() + "/gone"));

    // A read-only file grows by nothing, even for root.
    folders.currentFolder = current.Path() + "/";
    ASSERT_TRUE(ExportMaltRecord(folders, Malt("Pale", "US")));
    // Mode 0444 leaves the existing file read-only.
    ASSERT_EQ(::chmod(current.File("Malt.mim").c_str(), 0444), 0);
    EXPECT_FALSE(ExportMaltRecord(folders, Malt("Munich", "DE")));
    // The file still holds only the first Pale record.
    EXPECT_EQ(FileBytes(current.File("Malt.mim")), ExchangeBytes({Malt("Pale", "US")}));
}

TEST(ExchangeExport, AnExportedFileImportsBack)
{
    TempFolder program;
    ProgramFolders folders;
    folders.programFolder = program.Path() + "/";
    ExtraDatabase extras;
    AllocateExtraDatabase(extras);
    const ExtraRecord exported = Extra("Coriander", kExtraTypeSpice, 3.0f);
    // No current folder is set here, and the test reads the file back from the program folder.
    ASSERT_TRUE(ExportExtraRecord(folders, exported));

    ScriptedPrompts prompts;
    prompts.pathAnswers.push_back(program.File("Extra.eim"));
    ExtraRecord picked;
    EXPECT_TRUE(ImportExtraRecords(folders, prompts, extras, picked));
    ASSERT_EQ(extras.live->count, 1);
    EXPECT_EQ(TextOf(extras.live->slots[0].name), "Coriander");
    // The exported stock of 3.0 is not carried over; the new entry starts at 0.
    EXPECT_EQ(extras.live->slots[0].stock, 0.0f);
    EXPECT_EQ(prompts.fileRequests[0].filterDescription, "Extra Import File");

    ExtraTable saved;
    // The import also saved the database file, which now holds one record.
    EXPECT_EQ(ReadDatabaseFile(ExtraDatabasePath(folders.programFolder), saved).state, DatabaseFileState::Read);
    EXPECT_EQ(saved.count, 1);
}

TEST(ExchangeImport, StylesGoIntoTheFileOfTheLiveStyleSet)
{
    TempFolder program;
    ProgramFolders folders;
    folders.programFolder = program.Path() + "/";
    StyleDatabase styles;
    AllocateStyleDatabase(styles);
    StyleRecord style;
    SetText(style.styleName, "Bock");
    const std::string path = program.File("in.bsim");
    WriteFile(path, ExchangeBytesOf<StyleRecord>({style}, EncodeStyleRecord));

    ScriptedPrompts prompts;
    prompts.pathAnswers.push_back(path);
    StyleRecord picked;
    // Importing into the BJCP set asks for .bsim files.
    EXPECT_TRUE(ImportStyleRecords(folders, StyleSet::Bjcp, prompts, styles, picked));
    EXPECT_EQ(prompts.fileRequests[0].filterDescription, "BJCP Style Import File");
    EXPECT_EQ(prompts.fileRequests[0].extension, "bsim");
    EXPECT_EQ(prompts.fileRequests[0].suggestedName, "*.bsim");
    // The records are saved to the BJCP set's database file, and STYLES.DAT is never created.
    EXPECT_TRUE(FileExists(program.File("STYLES.BJCP")));
    EXPECT_FALSE(FileExists(program.File("STYLES.DAT")));
}

}  // namespace
}  // namespace kettrel::KETTREL_UNITY_ID
