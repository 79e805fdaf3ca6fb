#include "engine/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    std::string msg = what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    throw PreferenceStoreError(msg);
}

void exec(sqlite3* db, const char* sql, const std::string& what) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = what + ": " + (err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw PreferenceStoreError(msg);
    }
}

struct DbCloser {
    sqlite3* db;
    bool armed = true;
    ~DbCloser() {
        if (armed) sqlite3_close(db);
    }
};

struct FdCloser {
    int fd;
    bool armed = true;
    ~FdCloser() {
        if (armed && fd >= 0) ::close(fd);
    }
};

// SQLite's own exclusive lock is only taken at the first read, so two programs starting together
// can both get past the open and then both be refused. One lock on the whole file, taken before
// SQLite sees it, lets exactly one of them in.
int lock_file(const std::filesystem::path& path, const std::string& where) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw PreferenceStoreError("cannot open " + where + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) throw PreferenceStoreError(where + " is in use by another program");
        throw PreferenceStoreError("cannot lock " + where + ": " + std::strerror(err));
    }
    return fd;
}
}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, int lock_fd) : m_db(db), m_lock_fd(lock_fd) {}

PreferenceStore::~PreferenceStore() {
    // Quitting commits what the last frame wrote; a failing disk at this point can only be logged
    // by the caller, so the error is swallowed here rather than thrown from a destructor.
    try {
        commit();
    } catch (const PreferenceStoreError&) {
    }
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_close(m_db);
    // Only after SQLite let go: closing any descriptor of the file drops the process's locks on it.
    if (m_lock_fd >= 0) ::close(m_lock_fd);
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_file(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::string where = "preference store " + path.string();
    FdCloser lock{lock_file(path, where)};
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbCloser guard{db};
    if (rc != SQLITE_OK) fail(db, "cannot open " + where);
    sqlite3_busy_timeout(db, 200);
    // One game owns its save: a second process gets a clear "locked" error instead of interleaving.
    exec(db, "PRAGMA locking_mode=EXCLUSIVE", "cannot open " + where);
    exec(db, "PRAGMA journal_mode=WAL", "cannot open " + where + " (damaged, not a store, or in use)");
    // Under WAL a commit is then durable against a crash of the program at once and against a power
    // loss at the next checkpoint; the file stays consistent either way, and a commit costs no sync.
    exec(db, "PRAGMA synchronous=NORMAL", "cannot open " + where);
    // Each checkpoint syncs three times; a commit adds about one page, so this is one checkpoint
    // in some ten minutes of play, for a log of at most 12 MB while the game runs.
    exec(db, "PRAGMA wal_autocheckpoint=3000", "cannot open " + where);
    exec(db, "CREATE TABLE IF NOT EXISTS prefs (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
         "cannot open " + where);
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        fail(db, "cannot check " + where);
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) throw PreferenceStoreError(where + " is damaged");
    guard.armed = false;
    lock.armed = false;
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, lock.fd));
    store->prepare();
    store->load_all();
    return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::open_memory() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw PreferenceStoreError("cannot open an in-memory preference store");
    }
    exec(db, "CREATE TABLE prefs (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", "in-memory store");
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(db, -1));
    store->prepare();
    return store;
}

std::filesystem::path PreferenceStore::default_dir(std::string_view folder) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / std::string(folder);
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / std::string(folder);
}

void PreferenceStore::prepare() {
    if (sqlite3_prepare_v2(m_db,
                           "INSERT INTO prefs(name, value) VALUES(?1, ?2) "
                           "ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                           -1, &m_upsert, nullptr) != SQLITE_OK)
        fail(m_db, "cannot prepare the preference write");
    if (sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE name = ?1", -1, &m_delete, nullptr) != SQLITE_OK)
        fail(m_db, "cannot prepare the preference removal");
}

void PreferenceStore::load_all() {
    m_values.clear();
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT name, value FROM prefs", -1, &q, nullptr) != SQLITE_OK)
        fail(m_db, "cannot read the preference store");
    int rc;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        auto name = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        auto value = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
        m_values.emplace(name ? name : "", value ? value : "");
    }
    sqlite3_finalize(q);
    if (rc != SQLITE_DONE) fail(m_db, "cannot read the preference store");
}

void PreferenceStore::set(std::string_view name, std::string_view value) {
    std::string key(name);
    // The held value already is what is committed or pending for the name.
    if (auto it = m_values.find(key); it != m_values.end() && it->second == value) return;
    m_values[key] = std::string(value);
    m_pending[std::move(key)] = std::string(value);
}

std::optional<std::string> PreferenceStore::get(std::string_view name) const {
    auto it = m_values.find(std::string(name));
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void PreferenceStore::remove(std::string_view name) {
    std::string key(name);
    m_values.erase(key);
    m_pending[std::move(key)] = std::nullopt;
}

void PreferenceStore::remove_all() {
    m_values.clear();
    m_pending.clear();
    m_clear_all = true;
}

void PreferenceStore::commit() {
    if (m_pending.empty() && !m_clear_all) return;
    exec(m_db, "BEGIN IMMEDIATE", "cannot start the preference commit");
    try {
        if (m_clear_all) exec(m_db, "DELETE FROM prefs", "cannot clear the preference store");
        for (const auto& [name, value] : m_pending) {
            sqlite3_stmt* st = value ? m_upsert : m_delete;
            sqlite3_bind_text(st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (value) sqlite3_bind_text(st, 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
            int rc = sqlite3_step(st);
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            if (rc != SQLITE_DONE) fail(m_db, "cannot write preference " + name);
        }
        exec(m_db, "COMMIT", "cannot commit the preferences");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    m_pending.clear();
    m_clear_all = false;
}

void PreferenceStore::abandon() {
    m_pending.clear();
    m_clear_all = false;
    load_all();
}

}  // namespace engine
