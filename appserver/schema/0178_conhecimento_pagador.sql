-- The bills by their payer and issue date: the sales reports read a payer's year month by month,
-- and the payer's freight of a period is asked by several other reports.
CREATE INDEX IX_CONHECIMENTO_Pagador ON CONHECIMENTO (CnpjResponsavelPeloFrete, DataDeEmissao);
