# Install rules, desktop integration and packages.
