/*
 * Keeps typed values by key in memory and stores them as one encoded document in a local file.
 * Loading decodes the text, fills the map and three sets of key names, then uses those sets to
 * restore the types that the document does not keep, and raises Loaded last. Saving raises Saving
 * first, so that listeners such as PersistentList can add their entries, turns records into text
 * and replaces the file in one step. If an unreadable save cannot be moved aside, _savingDisabled
 * blocks writing until Clear has removed the file.
 */
#include "common/storage/PersistentStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "common/logging/CrvLogger.h"
#include "common/storage/StorageJson.h"
#include "common/storage/Util.h"
#include "engine/core/Paths.h"
#include "engine/data/JsonReader.h"
#include "engine/data/LoadError.h"

namespace Corvane::Common {
namespace fs = std::filesystem;
namespace {
// Supplied by the build. HandleLoad and WriteDocument pass the same key, so reading and writing
// have to agree on it.
constexpr std::string_view ScrambleKey = BB_STORAGE_KEY;

// Bytes above 127 fail on either kind of platform: they are negative where char is signed and
// above 126 where it is not.
constexpr bool AllPrintable(std::string_view text) {
    for (char c : text)
        if (c < 32 || c > 126) return false;
    return true;
}
static_assert(ScrambleKey.size() == 8 && AllPrintable(ScrambleKey),
              "BB_STORAGE_KEY must be eight printable ASCII characters");

// Reads errno at the moment of the throw, so no other system call may come between the failure and
// this call.
[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Owns one descriptor and closes it on every way out, including exceptions. A negative number
// means that there is nothing to close. Copying is forbidden because two owners would close the
// same number twice, and by then it could belong to another file.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Closes now so the error of close() itself can be reported.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

// Nothing when the file does not exist; throws on any other failure. Only a regular file is read: opening
// without blocking and checking the type keeps a FIFO or device in the save's place from hanging the start.
std::optional<std::string> ReadWholeFile(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("cannot open " + path.string());
    }
    struct stat info {};
    // Asks about the opened descriptor rather than the path, so the answer holds for the very file
    // that is read below.
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno("cannot inspect " + path.string());
    if (!S_ISREG(info.st_mode))
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "cannot read " + path.string() + ": not a regular file");
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before it delivered data, so the read is simply
            // repeated.
            if (errno == EINTR) continue;
            ThrowErrno("cannot read " + path.string());
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// Writes a sibling temporary file, flushes it to the disk and renames it over `path`, so the file at `path`
// is always either the old or the new complete content.
void ReplaceFile(const fs::path& path, std::string_view content) {
    fs::path temp = path;
    temp += ".tmp";
    // Truncation discards what an interrupted earlier save may have left under the temporary name.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) ThrowErrno("cannot create " + temp.string());
    const auto fail = [&temp](const std::string& what) {
        // Kept before unlink runs, because unlink can overwrite errno and hide the real cause.
        const int error = errno;
        ::unlink(temp.c_str());
        throw std::system_error(error, std::generic_category(), what + " " + temp.string());
    };
    // One write may accept fewer bytes than asked. If 4 of 10 are taken, the next round continues
    // at offset 4 with the remaining 6.
    for (size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd.Get(), content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    // The content has to be on the disk before the rename. Otherwise a power loss could leave the
    // final name pointing at an incomplete file.
    if (::fsync(fd.Get()) != 0) fail("cannot flush");
    if (!fd.Close()) fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) fail("cannot rename");
    // The rename itself reaches the disk only with the folder's entry.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A failure here is reported although the new file already stands under its final name, so
    // there is no temporary file left to remove.
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) ThrowErrno("cannot flush folder " + folder.string());
}

// Limits instead of wrapping: 3000000000 becomes 2147483647.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN gives nothing, and
// infinities end at the limits. The range is tested before the cast because converting an
// out-of-range double to an integer is undefined.
std::optional<int32_t> FromReal(double v) {
    if (std::isnan(v)) return std::nullopt;
    const double rounded = std::nearbyint(v);  // the default rounding mode: half to even
    if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// Accepts a whole decimal integer with surrounding white space, so " +42 " gives 42. The plus sign
// is removed by hand because from_chars does not take one, and "+-5" is refused. "4.5", "12a" and
// empty text give nothing, since the number must use up the whole text. A number beyond 64 bits
// also gives nothing, while one that fits 64 bits is limited to 32.
std::optional<int32_t> FromText(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Saturate(v);
}

// The general numeric conversion; nothing for values that are not numbers.
std::optional<int32_t> ToInt32(const StoredValue& value) {
    if (const auto* v = value.As<int32_t>()) return *v;
    if (const auto* v = value.As<int64_t>()) return Saturate(*v);
    if (const auto* v = value.As<double>()) return FromReal(*v);
    if (const auto* v = value.As<float>()) return FromReal(*v);
    if (const auto* v = value.As<bool>()) return *v ? 1 : 0;
    if (const auto* v = value.As<std::string>()) return FromText(*v);
    return std::nullopt;
}

// Text is returned bare, because its JSON form would carry quotes and no longer match the key.
std::string TextForm(const StoredValue& value) {
    if (const auto* text = value.As<std::string>()) return *text;
    return WriteJson(value);
}

StoredValue KeyList(const std::set<std::string, std::less<>>& keys) {
    auto list = std::make_shared<ValueList>();
    for (const std::string& key : keys) list->push_back(StoredValue{key});
    return StoredValue{std::move(list)};
}
}  // namespace

// Loads at once, so a save that exists but cannot be opened or read makes the constructor throw.
PersistentStorage::PersistentStorage() : _localFileName("localData.dat") {
    Initialize();
}

PersistentStorage::~PersistentStorage() {
    // Loaded belongs to the class and not to this instance, so entries owned by this store have to
    // be taken out.
    Loaded.RemoveOwner(this);
}

fs::path PersistentStorage::LocalFilePath() const {
    return Engine::Paths::DataDir() / _localFileName;
}

void PersistentStorage::Initialize() {
    if (_initialized) return;
    _storage.clear();
    _stringLists.clear();
    _ints.clear();
    _objects.clear();
    // Set before Load, because Load calls Initialize again; with the flag still false the two
    // would call each other without end.
    _initialized = true;
    Load();
}

const StoredValue* PersistentStorage::Find(std::string_view key) const {
    auto it = _storage.find(key);
    return it == _storage.end() ? nullptr : &it->second;
}

// Searches with the view first, so a key string is built only for a new entry.
void PersistentStorage::SetValue(std::string_view key, StoredValue value) {
    if (auto it = _storage.find(key); it != _storage.end())
        it->second = std::move(value);
    else
        _storage.emplace(std::string(key), std::move(value));
}

bool PersistentStorage::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Strict about the type: a stored number 1 gives the default, not true.
bool PersistentStorage::GetBool(std::string_view key, bool defaultValue) const {
    const StoredValue* value = Find(key);
    const bool* b = value ? value->As<bool>() : nullptr;
    return b ? *b : defaultValue;
}

void PersistentStorage::SetBool(std::string_view key, bool value) {
    SetValue(key, StoredValue{value});
}

// Converts where GetBool does not: the text "7" gives 7 and true gives 1. The default is used for
// a missing key or a value with no integer form.
int32_t PersistentStorage::GetInt(std::string_view key, int32_t defaultValue) const {
    const StoredValue* value = Find(key);
    return value ? ToInt32(*value).value_or(defaultValue) : defaultValue;
}

// Repairs the store as well as the result. With a range of 0 to 10, a stored 12 returns 10 and is
// replaced by 10, so the next call finds a valid value and logs nothing. A default outside the
// range is treated the same way when the key is missing. The minimum must not exceed the maximum,
// as std::clamp requires.
int32_t PersistentStorage::GetIntInRange(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
    const int32_t value = GetInt(key, defaultValue);
    const int32_t clamped = std::clamp(value, min, max);
    if (clamped != value) {
        CrvLogger::LogWarning(LogTag, std::string(key) + ": stored value " + std::to_string(value) + " is outside " +
                                          std::to_string(min) + ".." + std::to_string(max) + "; using " +
                                          std::to_string(clamped));
        SetInt(key, clamped);
    }
    return clamped;
}

void PersistentStorage::SetInt(std::string_view key, int32_t value) {
    // The name is remembered and saved too, so that FinishLoadProcess can bring the value back to
    // 32 bits after a load.
    _ints.emplace(key);
    SetValue(key, StoredValue{value});
}

// Takes both integer widths, but gives the default for text, booleans and real numbers, unlike
// GetInt.
int64_t PersistentStorage::GetLong(std::string_view key, int64_t defaultValue) const {
    const StoredValue* value = Find(key);
    if (!value) return defaultValue;
    if (const auto* v = value->As<int64_t>()) return *v;
    if (const auto* v = value->As<int32_t>()) return *v;
    return defaultValue;
}

void PersistentStorage::SetLong(std::string_view key, int64_t value) {
    SetValue(key, StoredValue{value});
}

// Integers are accepted too, with the precision of a float: 16777217 comes back as 16777216.
float PersistentStorage::GetFloat(std::string_view key, float defaultValue) const {
    const StoredValue* value = Find(key);
    if (!value) return defaultValue;
    if (const auto* v = value->As<float>()) return *v;
    if (const auto* v = value->As<double>()) return static_cast<float>(*v);
    if (const auto* v = value->As<int64_t>()) return static_cast<float>(*v);
    if (const auto* v = value->As<int32_t>()) return static_cast<float>(*v);
    return defaultValue;
}

void PersistentStorage::SetFloat(std::string_view key, float value) {
    SetValue(key, StoredValue{value});
}

// Numbers and booleans are not turned into text; they give the default.
std::string PersistentStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* value = Find(key);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? *text : std::string(defaultValue);
}

void PersistentStorage::SetString(std::string_view key, std::string value) {
    SetValue(key, StoredValue{std::move(value)});
}

// Hands out the stored list itself, so a change made through the pointer is a change in the store.
// Null for a missing key or a value of another type.
std::shared_ptr<StringList> PersistentStorage::GetStringList(std::string_view key) const {
    const StoredValue* value = Find(key);
    const auto* list = value ? value->As<std::shared_ptr<StringList>>() : nullptr;
    return list ? *list : nullptr;
}

void PersistentStorage::SetStringList(std::string_view key, std::shared_ptr<StringList> value) {
    _stringLists.emplace(key);
    SetValue(key, StoredValue{std::move(value)});
}

// Stored as the number of ticks since MinDate, which GetDate adds back to MinDate.
void PersistentStorage::SetDate(std::string_view key, Date date) {
    SetLong(key, (date - MinDate).count());
}

Date PersistentStorage::GetDate(std::string_view key, Date defaultValue) const {
    return HasKey(key) ? MinDate + Ticks(GetLong(key)) : defaultValue;
}

// The name may remain among the integer or string list keys; FinishLoadProcess skips names that
// have no entry.
void PersistentStorage::DeleteKey(std::string_view key) {
    if (auto it = _storage.find(key); it != _storage.end()) _storage.erase(it);
    if (auto it = _objects.find(key); it != _objects.end()) _objects.erase(it);
}

void PersistentStorage::Clear() {
    std::error_code error;
    // A file that does not exist is no error here, so clearing an unsaved store works. The file
    // has to go first, since Initialize loads again at the end and would bring the old values
    // back.
    fs::remove(LocalFilePath(), error);
    if (error) throw fs::filesystem_error("cannot delete the save", LocalFilePath(), error);
    _savingDisabled.clear();  // the file that must not be overwritten is gone
    _initialized = false;
    Initialize();
}

// On a store that is already initialised this clears nothing: entries in the file replace those in
// memory, and keys that the file lacks stay.
void PersistentStorage::Load() {
    Initialize();
    LoadLocalFile(LocalFilePath());
    FinishLoadProcess();
}

void PersistentStorage::LoadLocalFile(const fs::path& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    // A missing file is a normal first start, and a decoded one is already in the store. Only an
    // unreadable file goes on to be set aside.
    if (!text || HandleLoad(*text)) return;
    const std::string what = path.filename().string() + " is not a readable save (" + std::to_string(text->size()) +
                             " bytes); starting empty, ";
    // Keep every unreadable file for inspection, each under its own name; the next save would otherwise
    // overwrite it. A file that cannot be moved aside must not be overwritten either: saving stops instead.
    std::error_code error;
    // Tries ".bad", then ".bad.1", ".bad.2" and so on, up to the limit.
    for (int n = 0; n < kMaxBadCopies; ++n) {
        fs::path kept = path;
        kept += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
        // Rename would replace an existing file, so a taken name is passed over. The link itself
        // is examined, so a dangling symbolic link counts as taken.
        if (fs::symlink_status(kept, error).type() != fs::file_type::not_found) continue;
        fs::rename(path, kept, error);
        if (!error) {
            CrvLogger::LogWarning(LogTag, what + "kept as " + kept.string());
            return;
        }
        // The name was free but the move failed, so the search ends and saving is disabled below.
        break;
    }
    // The text doubles as the flag: WriteDocument refuses to write while it is not empty.
    _savingDisabled = path.filename().string() + " could not be moved aside (" +
                      (error ? error.message() : std::to_string(kMaxBadCopies) + " copies are kept already") + ")";
    CrvLogger::LogWarning(LogTag, what + "and saving is disabled for this run so it is not overwritten: " +
                                      _savingDisabled);
}

// Returns false when the text cannot be decoded or its root is not a map, in both cases before the
// store is touched. LoadLocalFile then moves the file aside.
bool PersistentStorage::HandleLoad(std::string_view text) {
    const std::optional<StoredValue> document = Util::DeserializeAndDecrypt(text, ScrambleKey);
    const auto* root = document ? document->As<std::shared_ptr<ValueMap>>() : nullptr;
    if (!root || !*root) return false;
    const ValueMap& members = **root;
    const StoredValue* storage = FindMember(members, StorageKey);
    // Entries named like the document's sections are never entries: earlier builds copied the sections into
    // the store on every load and wrote them back inside "__storage", a copy that grew with every run.
    if (!storage) {
        // An older save: the flat key/value map itself.
        for (const auto& [key, value] : members)
            if (!IsSectionName(key)) SetValue(key, value);
    } else if (const auto* entries = storage->As<std::shared_ptr<ValueMap>>(); entries && *entries) {
        for (const auto& [key, value] : **entries)
            if (!IsSectionName(key)) SetValue(key, value);
    }
    const std::pair<std::string_view, std::set<std::string, std::less<>>*> keySets[] = {
        {StringListsKey, &_stringLists}, {ObjectsKey, &_objects}, {IntsKey, &_ints}};
    for (const auto& [name, set] : keySets) {
        const StoredValue* member = FindMember(members, name);
        const auto* list = member ? member->As<std::shared_ptr<ValueList>>() : nullptr;
        if (!list || !*list) continue;
        // A section that is present replaces the set; an absent one leaves it as it was.
        set->clear();
        for (const StoredValue& item : **list) set->insert(TextForm(item));
    }
    return true;
}

// Restores types by the three key sets. Names without an entry are skipped, and a value that
// cannot be converted keeps its loaded form.
void PersistentStorage::FinishLoadProcess() {
    for (const std::string& key : _stringLists) {
        auto it = _storage.find(key);
        if (it == _storage.end()) continue;
        auto texts = std::make_shared<StringList>();
        // A decoded list holds general values, so its texts are copied into a StringList and other
        // items are dropped. The second case meets lists that already have the final type, as on a
        // repeated load.
        if (const auto* loaded = it->second.As<std::shared_ptr<ValueList>>(); loaded && *loaded) {
            for (const StoredValue& item : **loaded)
                if (const auto* text = item.As<std::string>()) texts->push_back(*text);
        } else if (const auto* own = it->second.As<std::shared_ptr<StringList>>(); own && *own) {
            *texts = **own;
        } else {
            continue;  // null or not a list: GetStringList reports nothing for it
        }
        it->second.data = std::move(texts);
    }
    for (const std::string& key : _ints) {
        auto it = _storage.find(key);
        if (it == _storage.end()) continue;
        if (std::optional<int32_t> v = ToInt32(it->second)) it->second.data = *v;
    }
    for (const std::string& key : _objects) {
        auto it = _storage.find(key);
        if (it == _storage.end()) continue;
        // Text that does not unbox, for example because its type is not registered, stays as text.
        // WriteDocument then writes it back unchanged, so the record is not lost.
        if (const auto* text = it->second.As<std::string>()) {
            if (std::optional<StoredRecord> record = Unbox(*text, nullptr))
                it->second.data = std::move(*record);
        }
    }
    // Raised last because listeners such as PersistentList read their records from the store at
    // once and need the restored types.
    Loaded.Raise();
}

// Reads a record from an object with two texts: "type" names the registered type and "json" holds
// the record as JSON inside a string. A null `wanted` accepts every registered type; otherwise the
// type must match. Malformed input gives nothing instead of an exception.
std::optional<StoredRecord> PersistentStorage::Unbox(const std::string& text, const std::type_index* wanted) {
    nlohmann::json entry;
    try {
        entry = Engine::ParseJson<nlohmann::json>(text, "record");
    } catch (const Engine::LoadError&) {
        return std::nullopt;
    }
    if (!entry.is_object()) return std::nullopt;
    const auto type = entry.find("type");
    const auto json = entry.find("json");
    if (type == entry.end() || json == entry.end() || !type->is_string() || !json->is_string())
        return std::nullopt;
    const RecordType* recordType = RecordTypes::Find(type->get_ref<const std::string&>());
    if (!recordType || (wanted && recordType->type != *wanted)) return std::nullopt;
    // Covers both a broken inner text and a reader that rejects the content.
    try {
        return StoredRecord{recordType->type,
                            recordType->read(Engine::ParseJson<nlohmann::json>(
                                                json->get_ref<const std::string&>(), recordType->name))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The counterpart of Unbox, producing the same two-member object as text. A type that is not
// registered or a null object gives an empty value.
StoredValue PersistentStorage::Box(const StoredRecord& record) {
    const RecordType* recordType = RecordTypes::Find(record.type);
    if (!recordType || !record.object) return {};
    try {
        auto entry = std::make_shared<ValueMap>();
        entry->emplace_back("type", StoredValue{recordType->name});
        // dump throws on text that is not valid UTF-8, one of the failures caught below, so a
        // single bad record does not stop the whole save.
        entry->emplace_back("json", StoredValue{recordType->write(record.object.get()).dump()});
        return StoredValue{WriteJson(StoredValue{std::move(entry)})};
    } catch (const std::exception&) {
        return {};  // written as null, like any record that cannot be converted
    }
}

// Keeps the message of the last failure and passes the exception on, so the caller still has to
// handle it. A later success clears the message.
void PersistentStorage::Save() {
    try {
        WriteDocument();
        _saveError.clear();
    } catch (const std::exception& e) {
        _saveError = e.what();
        throw;
    }
}

void PersistentStorage::WriteDocument() {
    // Tested before Saving is raised, so listeners do no work for a save that cannot be written.
    if (!_savingDisabled.empty())
        throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                                "saving is disabled: " + _savingDisabled);
    // Has to come before the loop over the entries, because listeners write into the store here;
    // PersistentList deletes and rewrites its numbered keys.
    Saving.Raise();
    auto boxed = std::make_shared<ValueMap>();
    boxed->reserve(_storage.size());
    for (const auto& [key, value] : _storage) {
        const auto* record = value.As<StoredRecord>();
        // Records are boxed into the new map only, so the live store keeps its objects. Other
        // values are passed on as they are.
        boxed->emplace_back(key, record ? Box(*record) : value);
    }
    auto document = std::make_shared<ValueMap>();
    document->emplace_back(StorageKey, StoredValue{std::move(boxed)});
    document->emplace_back(StringListsKey, KeyList(_stringLists));
    document->emplace_back(ObjectsKey, KeyList(_objects));
    document->emplace_back(IntsKey, KeyList(_ints));
    // The document is complete in memory before the file is touched, so an exception while
    // building it leaves the old save in place.
    ReplaceFile(LocalFilePath(), Util::SerializeAndEncrypt(StoredValue{std::move(document)}, ScrambleKey));
}

// For the pause and quit callbacks, where a failed save is logged instead of thrown into the
// application's life cycle.
void PersistentStorage::SaveOrLog() {
    try {
        Save();
    } catch (const std::exception& e) {
        CrvLogger::LogError(LogTag, std::string("save failed: ") + e.what());
    }
}

void PersistentStorage::OnApplicationPause(bool paused) {
    // Saves on the way into the background, since a mobile system may end a paused application
    // without a quit call. Resuming writes nothing.
    if (paused) SaveOrLog();
}

void PersistentStorage::OnApplicationQuit() {
    SaveOrLog();
}

}  // namespace Corvane::Common
