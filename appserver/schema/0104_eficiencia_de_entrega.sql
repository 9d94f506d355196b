-- The delivery-efficiency reports group the bills by the client whose region table applies to
-- the bill and the region code within it.
ALTER TABLE CONHECIMENTO ADD COLUMN RegiaoCliente CHAR(20);
ALTER TABLE CONHECIMENTO ADD COLUMN CodigoDaRegiao CHAR(6);
