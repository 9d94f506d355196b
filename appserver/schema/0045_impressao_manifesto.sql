-- The freight a manifest pays for each of its bills, printed beside the bill's invoices. Nothing
-- here writes it yet: an empty join prints empty.
ALTER TABLE ConhecimentoFrete ADD COLUMN Filial CHAR(2);
ALTER TABLE ConhecimentoFrete ADD COLUMN NumeroDaViagem CHAR(8);
ALTER TABLE ConhecimentoFrete ADD COLUMN Serie VARCHAR(12);
ALTER TABLE ConhecimentoFrete ADD COLUMN Manifesto CHAR(8);
ALTER TABLE ConhecimentoFrete ADD COLUMN FilialDestino CHAR(2);
ALTER TABLE ConhecimentoFrete ADD COLUMN ValorDoFrete FLOAT;
CREATE INDEX IX_ConhecimentoFrete_Manifesto ON ConhecimentoFrete (Filial, NumeroDaViagem, Serie, Manifesto);
