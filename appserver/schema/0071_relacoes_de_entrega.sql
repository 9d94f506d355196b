-- Delivery lists: the list, its bills, its pickups and its observation lines. The three first
-- were created earlier with a few columns for the subsystems that read them; here they get the
-- rest at their documented sizes.

ALTER TABLE RelacaoDeEntrega ADD COLUMN TitularRPA VARCHAR(20);
ALTER TABLE RelacaoDeEntrega ADD COLUMN CodigoTabelaPagto VARCHAR(3);
ALTER TABLE RelacaoDeEntrega ADD COLUMN CodigoDoPeriodo VARCHAR(5);
ALTER TABLE RelacaoDeEntrega ADD COLUMN InicioDoPeriodo DATETIME;
ALTER TABLE RelacaoDeEntrega ADD COLUMN FimDoPeriodo DATETIME;
ALTER TABLE RelacaoDeEntrega ADD COLUMN TipoDeVeiculo VARCHAR(3);
ALTER TABLE RelacaoDeEntrega ADD COLUMN Usuario VARCHAR(30);
ALTER TABLE RelacaoDeEntrega ADD COLUMN Descricao VARCHAR(60);
ALTER TABLE RelacaoDeEntrega ADD COLUMN NomeDoMotorista VARCHAR(60);
ALTER TABLE RelacaoDeEntrega ADD COLUMN Conferente VARCHAR(60);
ALTER TABLE RelacaoDeEntrega ADD COLUMN Ajudante VARCHAR(60);
-- read by billing and the transfers; written by their servers
ALTER TABLE RelacaoDeEntrega ADD COLUMN ReFaturado VARCHAR(3);
ALTER TABLE RelacaoDeEntrega ADD COLUMN NumeroDaTransferencia VARCHAR(8);
-- what the write-off stores, and who wrote it off when
ALTER TABLE RelacaoDeEntrega ADD COLUMN CtrcNotas INTEGER;
ALTER TABLE RelacaoDeEntrega ADD COLUMN Entregas INTEGER;
ALTER TABLE RelacaoDeEntrega ADD COLUMN Volumes INTEGER;
ALTER TABLE RelacaoDeEntrega ADD COLUMN Peso FLOAT;
ALTER TABLE RelacaoDeEntrega ADD COLUMN ValorDaNota FLOAT;
ALTER TABLE RelacaoDeEntrega ADD COLUMN Frete FLOAT;
ALTER TABLE RelacaoDeEntrega ADD COLUMN DataDaBaixa DATETIME;
ALTER TABLE RelacaoDeEntrega ADD COLUMN UsuarioDaBaixa VARCHAR(30);

-- the bill's columns copied when the row is added
ALTER TABLE RelacaoDeEntregaConhecimento ADD COLUMN FilialOrigem VARCHAR(2);
ALTER TABLE RelacaoDeEntregaConhecimento ADD COLUMN NotaFiscal VARCHAR(12);
ALTER TABLE RelacaoDeEntregaConhecimento ADD COLUMN Volumes INTEGER;
ALTER TABLE RelacaoDeEntregaConhecimento ADD COLUMN Peso FLOAT;
ALTER TABLE RelacaoDeEntregaConhecimento ADD COLUMN ValorDaNota FLOAT;
-- the delivery date the write-off wrote, so its reversal clears only that
ALTER TABLE RelacaoDeEntregaConhecimento ADD COLUMN DataDeEntregaDaBaixa DATETIME;

CREATE TABLE IF NOT EXISTS RelacaoDeEntregaObs (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(120),
    CONSTRAINT PK_RelacaoDeEntregaObs PRIMARY KEY (Filial, Serie, RelacaoDeEntrega, Linha)
);

CREATE INDEX IF NOT EXISTS IX_RelacaoDeEntrega_Placa ON RelacaoDeEntrega (Filial, Placa, Situacao);
CREATE INDEX IF NOT EXISTS IX_RelacaoDeEntrega_Emissao ON RelacaoDeEntrega (Filial, Emissao);
