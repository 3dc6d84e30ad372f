/*
 * Adds the test data folder, written with its trailing slash, and later removes that same string.
 */
#include "TestDataSearchPath.h"

#include "CCFileUtils.h"
#include "TestSupport.h"

TestDataSearchPath::TestDataSearchPath() { CCFileUtils::sharedFileUtils()->addSearchPath(testDataPath("")); }

TestDataSearchPath::~TestDataSearchPath() { CCFileUtils::sharedFileUtils()->removeSearchPath(testDataPath("")); }
