-- The group of a Kelpa row is the sector group's key, as wide as the bills' Grupo: the reports
-- join the two. SQLite keeps any width already.
ALTER TABLE EdiKelpaQuib ALTER COLUMN Grupo TYPE CHAR(10) COLLATE ci;
