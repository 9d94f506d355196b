-- Freight contracts: the header, its current account and its observation lines; the entry kinds
-- of the current account; the rest of the autonomous drivers' pay table. Controle and Contrato are the
-- server's, twelve digits per branch (Contrato per branch and series). Contracts are never
-- deleted: cancellation replaces deletion.

CREATE TABLE ContratoDeFrete (
    Filial CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Serie VARCHAR(12),
    Contrato CHAR(12),
    FilialDestino CHAR(2),
    Emissao DATETIME,
    Placa VARCHAR(10),
    SegundaPlaca VARCHAR(10),
    Motorista VARCHAR(20),
    Proprietario VARCHAR(20),
    Situacao VARCHAR(30),
    FilialViagem CHAR(2),
    NumeroDaViagem CHAR(8),
    FilialCF CHAR(2),
    ControleCF CHAR(12),
    ValorSugerido FLOAT,
    TotalKM FLOAT,
    ValorKM FLOAT,
    OrigemDoContrato VARCHAR(10),
    CONSTRAINT PK_ContratoDeFrete PRIMARY KEY (Filial, Controle)
);
CREATE INDEX IX_ContratoDeFrete_Contrato ON ContratoDeFrete (Filial, Contrato);
CREATE INDEX IX_ContratoDeFrete_Viagem ON ContratoDeFrete (FilialViagem, NumeroDaViagem);
CREATE INDEX IX_ContratoDeFrete_Mes ON ContratoDeFrete (Placa, Proprietario, Emissao);

CREATE TABLE ContratoDeFreteLancamento (
    Filial CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    CodigoDoLancamento CHAR(3),
    Debito FLOAT,
    Credito FLOAT,
    Historico VARCHAR(120),
    CONSTRAINT PK_ContratoDeFreteLancamento PRIMARY KEY (Filial, Controle, Sequencia),
    CONSTRAINT FK_ContratoDeFreteLancamento FOREIGN KEY (Filial, Controle)
        REFERENCES ContratoDeFrete (Filial, Controle)
);

CREATE TABLE ContratoDeFreteObservacao (
    Filial CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(120),
    CONSTRAINT PK_ContratoDeFreteObservacao PRIMARY KEY (Filial, Controle, Linha),
    CONSTRAINT FK_ContratoDeFreteObservacao FOREIGN KEY (Filial, Controle)
        REFERENCES ContratoDeFrete (Filial, Controle)
);

-- Kept by the posting-code register; created here if that register has not been built yet.
CREATE TABLE IF NOT EXISTS ContaCorrenteParaFrete (
    CodigoDoLancamento CHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    DebitoCredito CHAR(1),
    TipoLancamento VARCHAR(30),
    Sistema CHAR(3),
    CONSTRAINT PK_ContaCorrenteParaFrete PRIMARY KEY (CodigoDoLancamento)
);

-- The codes the contract's rules rely on; an installation's own rows are kept.
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '001', 'FRETE', 'C', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '001');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '002', 'ADIANTAMENTO', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '002');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '004', 'IMPOSTO DE RENDA', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '004');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '005', 'VALE PEDAGIO', 'C', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '005');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '006', 'INSS', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '006');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '009', 'IRRF', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '009');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '011', 'DESCONTO PERCENTUAL DO PEDAGIO', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '011');

-- The pay table exists with its key, description and daily rate; the rest of its columns.
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN TipoDeVeiculo CHAR(3);
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN Ajudantes FLOAT;
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN ValorPorEntrega FLOAT;
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN ValorPorColeta FLOAT;
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN ValorPorKilo FLOAT;
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN ValorMinimo FLOAT;
ALTER TABLE TabelaPagamentoAutonomos ADD COLUMN ValorPorKm FLOAT;
