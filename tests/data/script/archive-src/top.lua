return 'top'
