-- A partner carrier's delivery lists and their lines: written only by the server's methods of the
-- service centre. A pickup's line carries its number in Coleta; a bill's line has none.
CREATE TABLE IF NOT EXISTS REParceria (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    NumeroRE CHAR(8) NOT NULL,
    DataEmissao DATETIME,
    Placa VARCHAR(10),
    Motorista VARCHAR(20),
    Tipo VARCHAR(10),
    Transportadora VARCHAR(20),
    Observacao VARCHAR(200),
    Conferente VARCHAR(50),
    Situacao VARCHAR(50),
    DataDaBaixa DATETIME,
    CONSTRAINT PK_REParceria PRIMARY KEY (Filial, Serie, NumeroRE)
);
CREATE TABLE IF NOT EXISTS REParceriaConhecimento (
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    NumeroRE CHAR(8) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Transportadora VARCHAR(20),
    Conhecimento VARCHAR(8),
    NotaFiscal VARCHAR(8),
    Coleta VARCHAR(8),
    Peso FLOAT,
    Valor NUMERIC(15,2),
    Volume VARCHAR(10),
    DataEntrega DATETIME,
    Ocorrencia VARCHAR(100),
    ValorFrete NUMERIC(15,2),
    ValorICMS NUMERIC(15,2),
    Percentual FLOAT,
    CONSTRAINT PK_REParceriaConhecimento PRIMARY KEY (Filial, Serie, NumeroRE, FilialLancamento, Controle),
    CONSTRAINT FK_REParceriaConhecimento FOREIGN KEY (Filial, Serie, NumeroRE) REFERENCES REParceria (Filial, Serie, NumeroRE)
);
CREATE INDEX IF NOT EXISTS IX_REParceriaConhecimento_Item ON REParceriaConhecimento (FilialLancamento, Controle);
