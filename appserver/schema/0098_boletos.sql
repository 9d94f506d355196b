-- The boleto's detail area lists the invoice's service invoices: the link of a receivable to
-- the service invoices it bills, and the fiscal code the line prints beside each one.
CREATE TABLE IF NOT EXISTS ContaReceberNotaFiscalServico (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    CONSTRAINT PK_ContaReceberNotaFiscalServico PRIMARY KEY (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle)
);
CREATE INDEX IX_ContaReceberNotaFiscalServico_Nota ON ContaReceberNotaFiscalServico (FilialLancamento, Controle);

ALTER TABLE NOTAFISCALDESERVICO ADD COLUMN ClasseCFOP CHAR(1);
ALTER TABLE NOTAFISCALDESERVICO ADD COLUMN Cfop VARCHAR(4);
