/*
 * Supplies action defaults: finished at once, nothing applied, current target held until stop().
 */
#include "CCAction.h"

bool CCAction::isDone() { return true; }

void CCAction::startWithTarget(CCNode* target) { m_pOriginalTarget = m_pTarget = target; }

void CCAction::stop() { m_pTarget = nullptr; }

void CCAction::step(float dt) { (void)dt; }

void CCAction::update(float t) { (void)t; }
