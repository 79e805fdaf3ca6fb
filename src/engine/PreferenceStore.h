#pragma once
// Persistent preferences: text values under text names, kept in one SQLite table.
// A write is visible to the next read at once; the world commits the writes of whole frames in one
// transaction at a frame's end, a few times a second and whenever the game must not lose them
// (pause, scene change, quit), so a crash loses at most the last commit period, never half a frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferenceStore {
public:
    // Opens or creates the file (WAL mode, held exclusively by this process). A damaged file, a file
    // that is not a store, or one held by another store or process throws PreferenceStoreError; the
    // file is never replaced. Of several opening one file at the same time exactly one gets it.
    static std::unique_ptr<PreferenceStore> open_file(const std::filesystem::path& path);
    // A store that lives only in memory, for tests and throwaway runs.
    static std::unique_ptr<PreferenceStore> open_memory();
    // The user's data folder for the game: $XDG_DATA_HOME/<folder> or ~/.local/share/<folder>.
    static std::filesystem::path default_dir(std::string_view folder);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A value equal to the one held is no change: nothing is written for it.
    void set(std::string_view name, std::string_view value);
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const { return get(name).has_value(); }
    void remove(std::string_view name);
    void remove_all();

    // Writes every pending change in one transaction. Throws PreferenceStoreError when the disk
    // refuses it; the pending changes are then kept for the next try.
    void commit();
    // Drops the changes not yet committed, as a crash would; reads go back to the committed state.
    void abandon();
    std::size_t pending() const { return m_pending.size() + (m_clear_all ? 1 : 0); }
    std::size_t size() const { return m_values.size(); }

private:
    PreferenceStore(sqlite3* db, int lock_fd);
    void load_all();
    void prepare();

    sqlite3* m_db = nullptr;
    // Holds the file against other stores and programs; -1 for a store in memory.
    int m_lock_fd = -1;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    // Every committed-or-pending value, so reads never touch the disk.
    std::unordered_map<std::string, std::string> m_values;
    // Name -> new value, or nullopt for a removal.
    std::unordered_map<std::string, std::optional<std::string>> m_pending;
    bool m_clear_all = false;
};

}  // namespace engine
