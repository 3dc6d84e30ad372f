return 'both/init.lua'
