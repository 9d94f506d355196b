-- Printing the carrier's outgoing invoices: the carrier's wish for a bill of lading per
-- invoice, the bill an invoice generated, the release of unprinted invoices for loading, the
-- order's status the delete puts back, and the numbers of cancelled invoices, which are never
-- handed out again.

ALTER TABLE TRANSPORTADORAS ADD COLUMN GerarCtrc CHAR(3);

ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN FilialConhecimento CHAR(2);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ControleConhecimento CHAR(12);
-- "SIM": released for loading while still unprinted; the loads read it.
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN LiberadaParaCarregamento CHAR(3);

ALTER TABLE Pedido ADD COLUMN Situacao VARCHAR(20);

CREATE TABLE NotaFiscalDeSaidaCancelada (
    Filial CHAR(2) NOT NULL,
    SerieDaNotaFiscal VARCHAR(12) NOT NULL,
    NotaFiscal VARCHAR(12) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    DataDoCancelamento TIMESTAMP,
    Usuario VARCHAR(15),
    CONSTRAINT PK_NotaFiscalDeSaidaCancelada PRIMARY KEY (Filial, SerieDaNotaFiscal, NotaFiscal)
);
