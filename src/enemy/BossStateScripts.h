#pragma once
// Registers the five boss state scripts (EnemyAttackFinish, EnemyEvadeFinish, EnemyHurtFinish,
// EnemyParryFinish, EnemySpellFinish) under their class names, so that the bosses' animation
// files can attach them. Call once at start-up, before the controllers are loaded.

void RegisterBossStateScripts();
