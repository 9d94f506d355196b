-- The date from which a paper bill series' counter counts the stored numbers: a series
-- renumbered at some date must neither continue nor collide with the bills entered before it.
-- Empty means 1 January 2013. Setting another date with Ultimo 0 seeds the counter again from
-- the bills entered since that date.
ALTER TABLE Numeracao ADD COLUMN InicioDaNumeracao DATETIME;
