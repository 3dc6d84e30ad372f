/*
 * Runs DBUtil against a real SQLite database in a scratch folder and checks result codes, log
 * messages and the rows left behind. Data operations open and close the database by themselves,
 * whereas table lookup and explicit transactions work on a connection the test opens first. The
 * fixture creates table t before a test and destroys the shared instance afterwards, so no rows
 * carry over.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include <sqlite3.h>

#include "CCFileUtils.h"
#include "ScratchDir.h"
#include "TestSupport.h"
#include "utils/DBUtil.h"

namespace {

class DBUtilTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.path().empty());
        // The path counts when a database is opened, so it has to be set before createTable.
        CCFileUtils::sharedFileUtils()->setWritablePath(m_folder.path());
        db = DBUtil::getInstance();
        // Column b is declared before a, so the order of the columns differs from the order of
        // their names.
        ASSERT_EQ(db->createTable("create table t (id integer primary key, b text, a text)", "t"), SQLITE_OK);
    }

    // The folder member is destroyed after TearDown, when the database instance is already gone.
    void TearDown() override { DBUtil::destoryInstance(); }

    int rowCount() { return db->searchDataCount("select count(*) from t"); }

    DBUtil* db = nullptr;
    ScratchDir m_folder;
};

}  // namespace

TEST_F(DBUtilTest, RowsComeBackAsMapsByColumnName)
{
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(db->insertData("insert into t (id, b, a) values (1, 'b1', 'a1')"), SQLITE_OK);
    EXPECT_EQ(db->insertData("insert into t (id, b, a) values (2, 'b2', null)"), SQLITE_OK);
    std::vector<DBUtil::Row> rows = db->searchData("select b, a from t order by id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DBUtil::Row{{"a", "a1"}, {"b", "b1"}}));
    // The map sorts by name, so "a" comes first although the query asks for b first.
    EXPECT_EQ(rows[0].begin()->first, "a");
    // SQL null comes back as an empty string under its column name, not as a missing key.
    EXPECT_EQ(rows[1], (DBUtil::Row{{"a", ""}, {"b", "b2"}}));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(db->closeDB(), SQLITE_OK);  // every operation left the database closed
}

TEST_F(DBUtilTest, CreateTableRunsNothingWhenTheTableExists)
{
    // Run again, this statement would fail with "table t already exists".
    LogCapture log;
    EXPECT_EQ(db->createTable("create table t (x)", "t"), SQLITE_OK);
    EXPECT_TRUE(log.lines().empty());
    // No table u exists, so this incomplete statement is really run and fails.
    EXPECT_NE(db->createTable("create table", "u"), SQLITE_OK);
    EXPECT_TRUE(log.contains("创建表失败，错误码:1，错误原因:"));
}

TEST_F(DBUtilTest, FailedWritesAreRolledBackAndReported)
{
    ASSERT_EQ(db->insertData("insert into t (id, b, a) values (1, 'b', 'a')"), SQLITE_OK);
    struct Case {
        // Lambdas without captures convert to plain function pointers, so three different methods
        // fit one table.
        int (*operation)(DBUtil*, const std::string&);
        const char* sql;
        int code;
        const char* logged;
    } cases[] = {
        // The first insert succeeds inside the transaction; the duplicate key then rolls both back.
        {[](DBUtil* d, const std::string& sql) { return d->insertData(sql); },
         "insert into t (id) values (2); insert into t (id) values (1)", SQLITE_CONSTRAINT,
         "插入记录失败，错误码:19，错误原因:"},
        {[](DBUtil* d, const std::string& sql) { return d->updateData(sql); },
         "update t set a = 'changed'; update missing set a = 1", SQLITE_ERROR, "修改记录失败，错误码:1，错误原因:"},
        {[](DBUtil* d, const std::string& sql) { return d->deleteData(sql); }, "delete from t; delete from missing",
         SQLITE_ERROR, "删除记录失败，错误码:1，错误原因:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        LogCapture log;
        EXPECT_EQ(c.operation(db, c.sql), c.code);
        EXPECT_TRUE(log.contains(c.logged));
        // The first statement of each pair is valid by itself; finding the original row alone and
        // unchanged proves that it was undone too.
        std::vector<DBUtil::Row> rows = db->searchData("select * from t");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at("a"), "a");
    }
    // Writing works again after three failures, so no rollback left a lock behind.
    EXPECT_EQ(db->updateData("update t set a = 'new'"), SQLITE_OK);
    EXPECT_EQ(db->searchData("select a from t")[0].at("a"), "new");
    EXPECT_EQ(db->deleteData("delete from t"), SQLITE_OK);
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(DBUtilTest, DeleteTableOnlyWhenItExists)
{
    // The text is not valid SQL, so SQLITE_OK proves that it was never run.
    EXPECT_EQ(db->deleteTable("this would not parse", "absent"), SQLITE_OK);
    EXPECT_EQ(db->deleteTable("drop table t", "t"), SQLITE_OK);
    db->openDBWithName(DBUtil::kDefaultName);
    EXPECT_FALSE(db->isExistTableByName("t"));
    db->closeDB();
}

TEST_F(DBUtilTest, CountReadsTheFirstColumnOfTheLastRow)
{
    // Fractions are cut toward zero (12.9 gives 12, '-3.5' gives -3) and 9e18 is clamped to
    // INT_MAX. Null, text without a number and a result without rows give 0. The union has two
    // rows, and the last one wins: 12, not 7.
    struct Case {
        const char* sql;
        int count;
    } cases[] = {
        {"select count(*) from t", 0},
        {"select 7 union all select 12.9", 12},
        {"select '-3.5'", -3},
        {"select null", 0},
        {"select 9e18", INT_MAX},
        {"select 'text'", 0},
        {"select id from t", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(db->searchDataCount(c.sql), c.count);
    }
    LogCapture log;
    // A failed query gives 0 like an empty table does; the log tells them apart.
    EXPECT_EQ(db->searchDataCount("select count(*) from missing"), 0);
    EXPECT_TRUE(log.contains("查询记录条数失败，错误码:1，错误原因:no such table: missing"));
    EXPECT_TRUE(db->searchData("select * from missing").empty());
    EXPECT_TRUE(log.contains("查询失败，错误码:1，错误原因:no such table: missing"));
}

TEST_F(DBUtilTest, TableLookupNeedsAConnectionAndBindsTheName)
{
    EXPECT_FALSE(db->isExistTableByName("t"));  // nothing open
    // The quote in this name would end the string early in a lookup that pasted the name into its
    // SQL.
    ASSERT_EQ(db->createTable("create table \"player's\" (x)", "player's"), SQLITE_OK);
    db->openDBWithName(DBUtil::kDefaultName);
    EXPECT_TRUE(db->isExistTableByName("t"));
    EXPECT_TRUE(db->isExistTableByName("player's"));
    // Pasted in, this text would make the condition true for any table; bound, it is a name no
    // table has.
    EXPECT_FALSE(db->isExistTableByName("x' or '1'='1"));
    EXPECT_FALSE(db->isExistTableByName("absent"));
    db->closeDB();
}

TEST_F(DBUtilTest, TransactionsOnTheCallersConnection)
{
    LogCapture log;
    EXPECT_EQ(db->beginTransaction(), SQLITE_MISUSE);  // nothing open
    EXPECT_TRUE(log.contains("开始事务记录失败，错误码:21"));

    db->openDBWithName(DBUtil::kDefaultName);
    EXPECT_EQ(db->beginTransaction(), SQLITE_OK);
    // The argument chooses the end of the transaction: 1 rolls back and 0 commits, as the two
    // messages below show.
    EXPECT_EQ(db->comitTransaction(1), SQLITE_OK);
    // No transaction is active any more, so each end fails and names itself.
    EXPECT_NE(db->comitTransaction(1), SQLITE_OK);
    EXPECT_TRUE(log.contains("回滚事务记录失败"));
    EXPECT_NE(db->comitTransaction(0), SQLITE_OK);
    EXPECT_TRUE(log.contains("提交事务记录失败"));

    // A data operation replaces the caller's open connection instead of leaking it and its transaction.
    EXPECT_EQ(db->beginTransaction(), SQLITE_OK);
    EXPECT_EQ(db->insertData("insert into t (id) values (5)"), SQLITE_OK);
    EXPECT_EQ(db->closeDB(), SQLITE_OK);
    // The count runs on a new connection, so the row was committed by the insert itself.
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(DBUtilTest, UnopenableDatabaseFailsEveryOperation)
{
    std::string blocker = m_folder.at("file");
    // A regular file now stands where a folder would be needed, so no database can be opened below
    // it.
    std::fclose(std::fopen(blocker.c_str(), "w"));
    CCFileUtils::sharedFileUtils()->setWritablePath(blocker + "/sub");
    LogCapture log;
    EXPECT_EQ(db->insertData("insert into t (id) values (1)"), SQLITE_CANTOPEN);
    // The line break right after the colon means that the reason is empty here.
    EXPECT_TRUE(log.contains("打开数据库失败，错误码:14，错误原因:\n"));
    EXPECT_NE(db->createTable("create table v (x)", "v"), SQLITE_OK);
    EXPECT_EQ(db->searchDataCount("select 3"), 0);
    EXPECT_TRUE(db->searchData("select 3").empty());
    // Closing still reports success after all the failed opens.
    EXPECT_EQ(db->closeDB(), SQLITE_OK);
    std::remove(blocker.c_str());
    CCFileUtils::sharedFileUtils()->setWritablePath(m_folder.path());
}
