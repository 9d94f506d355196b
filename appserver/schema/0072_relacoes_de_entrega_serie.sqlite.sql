-- The list's series is twelve characters wide. SQLite serves the declared size, so the three
-- tables are rebuilt with it.
CREATE TABLE RelacaoDeEntrega_Nova (
    Filial CHAR(2) COLLATE CI NOT NULL,
    Serie VARCHAR(12) COLLATE CI NOT NULL,
    RelacaoDeEntrega CHAR(8) COLLATE CI NOT NULL,
    Emissao DATETIME,
    Placa VARCHAR(10) COLLATE CI,
    SegundaPlaca VARCHAR(10) COLLATE CI,
    Motorista VARCHAR(20) COLLATE CI,
    Proprietario VARCHAR(20) COLLATE CI,
    Situacao VARCHAR(30) COLLATE CI,
    FilialContrato CHAR(2) COLLATE CI,
    ControleContrato CHAR(12) COLLATE CI,
    TitularRPA VARCHAR(20) COLLATE CI,
    CodigoTabelaPagto VARCHAR(3) COLLATE CI,
    CodigoDoPeriodo VARCHAR(5) COLLATE CI,
    InicioDoPeriodo DATETIME,
    FimDoPeriodo DATETIME,
    TipoDeVeiculo VARCHAR(3) COLLATE CI,
    Usuario VARCHAR(30) COLLATE CI,
    Descricao VARCHAR(60) COLLATE CI,
    NomeDoMotorista VARCHAR(60) COLLATE CI,
    Conferente VARCHAR(60) COLLATE CI,
    Ajudante VARCHAR(60) COLLATE CI,
    ReFaturado VARCHAR(3) COLLATE CI,
    NumeroDaTransferencia VARCHAR(8) COLLATE CI,
    CtrcNotas INTEGER,
    Entregas INTEGER,
    Volumes INTEGER,
    Peso FLOAT,
    ValorDaNota FLOAT,
    Frete FLOAT,
    DataDaBaixa DATETIME,
    UsuarioDaBaixa VARCHAR(30) COLLATE CI,
    CONSTRAINT PK_RelacaoDeEntrega PRIMARY KEY (Filial, Serie, RelacaoDeEntrega)
);
INSERT INTO RelacaoDeEntrega_Nova SELECT Filial, Serie, RelacaoDeEntrega, Emissao, Placa, SegundaPlaca, Motorista, Proprietario,
    Situacao, FilialContrato, ControleContrato, TitularRPA, CodigoTabelaPagto, CodigoDoPeriodo, InicioDoPeriodo, FimDoPeriodo,
    TipoDeVeiculo, Usuario, Descricao, NomeDoMotorista, Conferente, Ajudante, ReFaturado, NumeroDaTransferencia, CtrcNotas,
    Entregas, Volumes, Peso, ValorDaNota, Frete, DataDaBaixa, UsuarioDaBaixa FROM RelacaoDeEntrega;
DROP TABLE RelacaoDeEntrega;
ALTER TABLE RelacaoDeEntrega_Nova RENAME TO RelacaoDeEntrega;
CREATE INDEX IX_RelacaoDeEntrega_Placa ON RelacaoDeEntrega (Filial, Placa, Situacao);
CREATE INDEX IX_RelacaoDeEntrega_Emissao ON RelacaoDeEntrega (Filial, Emissao);

CREATE TABLE RelacaoDeEntregaConhecimento_Nova (
    Filial CHAR(2) COLLATE CI NOT NULL,
    Serie VARCHAR(12) COLLATE CI NOT NULL,
    RelacaoDeEntrega CHAR(8) COLLATE CI NOT NULL,
    FilialLancamento CHAR(2) COLLATE CI NOT NULL,
    Controle CHAR(12) COLLATE CI NOT NULL,
    SerieDoConhecimento VARCHAR(12) COLLATE CI,
    Conhecimento VARCHAR(12) COLLATE CI,
    FilialOrigem VARCHAR(2) COLLATE CI,
    NotaFiscal VARCHAR(12) COLLATE CI,
    Volumes INTEGER,
    Peso FLOAT,
    ValorDaNota FLOAT,
    DataDeEntregaDaBaixa DATETIME,
    CONSTRAINT PK_RelacaoDeEntregaConhecimento PRIMARY KEY (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle)
);
INSERT INTO RelacaoDeEntregaConhecimento_Nova SELECT Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle,
    SerieDoConhecimento, Conhecimento, FilialOrigem, NotaFiscal, Volumes, Peso, ValorDaNota, DataDeEntregaDaBaixa
    FROM RelacaoDeEntregaConhecimento;
DROP TABLE RelacaoDeEntregaConhecimento;
ALTER TABLE RelacaoDeEntregaConhecimento_Nova RENAME TO RelacaoDeEntregaConhecimento;
CREATE INDEX IX_RelacaoDeEntregaConhecimento_Ctrc ON RelacaoDeEntregaConhecimento (FilialLancamento, Controle);

CREATE TABLE RelacaoDeEntregaColeta_Nova (
    Filial CHAR(2) COLLATE CI NOT NULL,
    Serie VARCHAR(12) COLLATE CI NOT NULL,
    RelacaoDeEntrega CHAR(8) COLLATE CI NOT NULL,
    FilialLancamento CHAR(2) COLLATE CI NOT NULL,
    Controle CHAR(12) COLLATE CI NOT NULL,
    FilialOrigem CHAR(2) COLLATE CI,
    Coleta CHAR(8) COLLATE CI,
    CnpjRemetente VARCHAR(20) COLLATE CI,
    Peso FLOAT,
    Volumes FLOAT,
    SituacaoImpressao VARCHAR(20) COLLATE CI,
    SituacaoDaColeta VARCHAR(60) COLLATE CI,
    Remetente VARCHAR(60) COLLATE CI,
    CONSTRAINT PK_RelacaoDeEntregaColeta PRIMARY KEY (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle)
);
INSERT INTO RelacaoDeEntregaColeta_Nova SELECT Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, FilialOrigem, Coleta,
    CnpjRemetente, Peso, Volumes, SituacaoImpressao, SituacaoDaColeta, Remetente FROM RelacaoDeEntregaColeta;
DROP TABLE RelacaoDeEntregaColeta;
ALTER TABLE RelacaoDeEntregaColeta_Nova RENAME TO RelacaoDeEntregaColeta;
CREATE INDEX IX_RelacaoDeEntregaColeta_Coleta ON RelacaoDeEntregaColeta (FilialLancamento, Controle);
