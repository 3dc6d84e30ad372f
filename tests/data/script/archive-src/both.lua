return 'both.lua'
