return 'button'
