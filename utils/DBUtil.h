#ifndef QV_UTILS_DBUTIL_H
#define QV_UTILS_DBUTIL_H

#include <map>
#include <string>
#include <vector>

struct sqlite3;

// The game's local SQLite database: the file "gamedb" directly in the writable folder.
//
// Every data operation opens the database, runs the caller's complete SQL statement and closes it again, so the
// database is closed between operations whatever happened. Writes run in a transaction that is committed when the
// statement succeeds and rolled back when it fails. Failures are logged with their SQLite code and text and reported
// through the result: write operations return the statement's SQLite code (0 is success), or the first failing code
// of the transaction's end and the close when the statement succeeded. Not thread-safe: use it from one thread.
//
// openDBWithName, closeDB, isExistTableByName, beginTransaction and comitTransaction are for callers that combine
// steps on their own connection; a data operation closes such a connection before it opens its own.
class DBUtil {
public:
    // One row: column name to the column's text, ordered by column name. A NULL value reads as "".
    typedef std::map<std::string, std::string> Row;

    static const char* const kDefaultName;  // "gamedb"

    static DBUtil* getInstance();
    // Closes any open connection and deletes the instance.
    static void destoryInstance();
    virtual ~DBUtil();

    // Opens (creating if needed) the writable folder's file of that name, closing any connection already open.
    void openDBWithName(const std::string& name);
    // The SQLite result of the close; 0 when nothing was open.
    int closeDB();
    // Without an open connection these return SQLITE_MISUSE.
    int beginTransaction();
    // Rolls back when failed is non-zero, commits otherwise.
    int comitTransaction(int failed);
    // False without an open connection, and when the lookup fails. The name is bound, never pasted into the SQL.
    bool isExistTableByName(const std::string& name);

    // Runs sql only when no table of that name exists (0 when it exists already).
    int createTable(const std::string& sql, const std::string& name);
    // Runs sql in a transaction only when a table of that name exists (0 when it does not).
    int deleteTable(const std::string& sql, const std::string& name);
    int insertData(const std::string& sql);
    int updateData(const std::string& sql);
    int deleteData(const std::string& sql);
    // The first column of the last row read, as a decimal number truncated to an int (clamped to its range); 0
    // without rows.
    int searchDataCount(const std::string& sql);
    // The rows in SQLite's order; on failure the rows read before it.
    std::vector<Row> searchData(const std::string& sql);

private:
    DBUtil();
    // SQLITE_OK or the failing code; the connection is open only on success.
    int open(const std::string& name);
    // Runs sql on the open connection and logs a failure with failureFormat (code, reason).
    int run(const std::string& sql, const char* failureFormat, int (*onRow)(void*, int, char**, char**) = nullptr,
            void* rowData = nullptr);
    // The write operations' shared path: open, begin, run, commit or roll back, close.
    int writeInTransaction(const std::string& sql, const char* failureFormat, const std::string* onlyIfTable);

    sqlite3* m_db;
};

#endif
