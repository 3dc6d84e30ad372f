/*
 * Opens an SQLite file in the writable folder, runs a caller's SQL text on it and closes it again,
 * with m_db holding the one connection. Writes pass through writeInTransaction, which puts the
 * statement between a begin and a commit or rollback; the two searches collect rows through
 * callbacks given to sqlite3_exec. Result codes travel as plain ints, and firstFailure picks the
 * one to return, so an early error is not masked by a later step that succeeds.
 */
#include "utils/DBUtil.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <sqlite3.h>

#include "CCFileUtils.h"
#include "CCLog.h"

namespace {

// Made on the first getInstance() and null again after destoryInstance(), so a pointer kept from
// before that call dangles.
DBUtil* s_instance = nullptr;

// Each format takes the int code first and the reason text second; run() passes them in that
// order, so a new format must keep it.
const char* const kOpenFailed = "打开数据库失败，错误码:%d，错误原因:%s\n";
const char* const kCountFailed = "查询记录条数失败，错误码:%d，错误原因:%s\n";
const char* const kBeginFailed = "开始事务记录失败，错误码:%d，错误原因:%s\n";
const char* const kCommitFailed = "提交事务记录失败，错误码:%d，错误原因:%s\n";
const char* const kRollbackFailed = "回滚事务记录失败，错误码:%d，错误原因:%s\n";
const char* const kUpdateFailed = "修改记录失败，错误码:%d，错误原因:%s\n";
const char* const kDeleteFailed = "删除记录失败，错误码:%d，错误原因:%s\n";
const char* const kInsertFailed = "插入记录失败，错误码:%d，错误原因:%s\n";
const char* const kLookupFailed = "查询表是否存在失败，错误码:%d，错误原因:%s\n";
const char* const kCreateFailed = "创建表失败，错误码:%d，错误原因:%s\n";
const char* const kQueryFailed = "查询失败，错误码:%d，错误原因:%s\n";

const char* const kTableLookup = "select count(type) from sqlite_master where type = 'table' and name = ?";

// Out-of-range and non-numeric values are clamped rather than converted, which would be undefined.
int truncatedCount(const char* text)
{
    if (!text) return 0;
    double value = std::strtod(text, nullptr);
    if (std::isnan(value)) return 0;
    // The limits are compared as doubles before the cast: "3000000000" gives 2147483647, while
    // "2.9" gets past both tests and truncates to 2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// sqlite3_exec calls this once per row and each call overwrites the count, so the last row
// decides. Returning non-zero would abort the query.
int readCount(void* data, int columns, char** values, char**)
{
    *static_cast<int*>(data) = columns > 0 ? truncatedCount(values[0]) : 0;
    return 0;
}

int readRow(void* data, int columns, char** values, char** names)
{
    DBUtil::Row row;
    // Columns that share a name share one map entry, and the rightmost value stays.
    for (int i = 0; i < columns; ++i) row[names[i] ? names[i] : ""] = values[i] ? values[i] : "";
    static_cast<std::vector<DBUtil::Row>*>(data)->push_back(std::move(row));
    return 0;
}

int firstFailure(int a, int b, int c) { return a != SQLITE_OK ? a : b != SQLITE_OK ? b : c; }

}  // namespace

const char* const DBUtil::kDefaultName = "gamedb";

DBUtil* DBUtil::getInstance()
{
    if (!s_instance) s_instance = new DBUtil();
    return s_instance;
}

void DBUtil::destoryInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

DBUtil::DBUtil() : m_db(nullptr) {}

DBUtil::~DBUtil() { closeDB(); }

void DBUtil::openDBWithName(const std::string& name) { open(name); }

int DBUtil::open(const std::string& name)
{
    // m_db is about to be overwritten, so a connection still open would leak.
    closeDB();
    std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + name;
    int rc = sqlite3_open(path.c_str(), &m_db);
    if (rc != SQLITE_OK) {
        CCLog(kOpenFailed, rc, "");
        // SQLite hands out a handle even when the open fails; it must be closed all the same.
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    return rc;
}

int DBUtil::closeDB()
{
    if (!m_db) return SQLITE_OK;
    int rc = sqlite3_close(m_db);
    m_db = nullptr;
    return rc;
}

int DBUtil::run(const std::string& sql, const char* failureFormat, int (*onRow)(void*, int, char**, char**),
                void* rowData)
{
    if (!m_db) {
        CCLog(failureFormat, SQLITE_MISUSE, sqlite3_errstr(SQLITE_MISUSE));
        return SQLITE_MISUSE;
    }
    char* reason = nullptr;
    int rc = sqlite3_exec(m_db, sql.c_str(), onRow, rowData, &reason);
    if (rc != SQLITE_OK) CCLog(failureFormat, rc, reason ? reason : sqlite3_errstr(rc));
    sqlite3_free(reason);
    return rc;
}

int DBUtil::beginTransaction() { return run("begin transaction", kBeginFailed); }

int DBUtil::comitTransaction(int failed)
{
    // failed can be a SQLite code as it stands: 19 rolls back, 0 commits.
    return failed ? run("rollback transaction", kRollbackFailed) : run("commit transaction", kCommitFailed);
}

bool DBUtil::isExistTableByName(const std::string& name)
{
    if (!m_db) return false;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_db, kTableLookup, -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()),
                                                SQLITE_TRANSIENT);
    bool exists = false;
    if (rc == SQLITE_OK) {
        // A count query yields one row even when nothing matches, so anything but SQLITE_ROW is a
        // failure and stays in rc. SQLITE_ROW itself is non-zero and has to be turned into
        // SQLITE_OK.
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            exists = sqlite3_column_int(statement, 0) != 0;
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) CCLog(kLookupFailed, rc, sqlite3_errmsg(m_db));
    // A statement left unfinalized would make the later sqlite3_close fail with SQLITE_BUSY.
    sqlite3_finalize(statement);
    return rc == SQLITE_OK && exists;
}

int DBUtil::createTable(const std::string& sql, const std::string& name)
{
    int rc = open(kDefaultName);
    if (rc != SQLITE_OK) return rc;
    if (!isExistTableByName(name)) rc = run(sql, kCreateFailed);
    return firstFailure(rc, closeDB(), SQLITE_OK);
}

int DBUtil::deleteTable(const std::string& sql, const std::string& name)
{
    return writeInTransaction(sql, kDeleteFailed, &name);
}

int DBUtil::insertData(const std::string& sql) { return writeInTransaction(sql, kInsertFailed, nullptr); }

int DBUtil::updateData(const std::string& sql) { return writeInTransaction(sql, kUpdateFailed, nullptr); }

int DBUtil::deleteData(const std::string& sql) { return writeInTransaction(sql, kDeleteFailed, nullptr); }

int DBUtil::writeInTransaction(const std::string& sql, const char* failureFormat, const std::string* onlyIfTable)
{
    int rc = open(kDefaultName);
    if (rc != SQLITE_OK) return rc;
    // Without a transaction the statement would commit on its own and could not be rolled back.
    rc = beginTransaction();
    if (rc != SQLITE_OK) return firstFailure(rc, closeDB(), SQLITE_OK);
    // With the table absent rc stays SQLITE_OK, so an empty transaction is committed and 0
    // returned.
    if (!onlyIfTable || isExistTableByName(*onlyIfTable)) rc = run(sql, failureFormat);
    int end = comitTransaction(rc);
    // The close runs as the last argument, after the transaction has ended. An insert failing with
    // 19, then rolled back and closed without error, returns 19; a good insert whose commit gives
    // 5 returns 5.
    return firstFailure(rc, end, closeDB());
}

int DBUtil::searchDataCount(const std::string& sql)
{
    int count = 0;
    if (open(kDefaultName) != SQLITE_OK) return count;
    // A failed query is logged in run(); count then keeps what readCount stored before the
    // failure, or 0.
    run(sql, kCountFailed, readCount, &count);
    closeDB();
    return count;
}

std::vector<DBUtil::Row> DBUtil::searchData(const std::string& sql)
{
    std::vector<Row> rows;
    if (open(kDefaultName) != SQLITE_OK) return rows;
    run(sql, kQueryFailed, readRow, &rows);
    closeDB();
    return rows;
}
