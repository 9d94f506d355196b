-- Finance: what the payables tables of the freight contracts lacked, the chart of accounts and
-- cost centres, the operation accounts, the cheques and cheque books, the cash book with its
-- apportionment and the cash-in-money box. Bank accounts, banks, receivables and the carriers'
-- current-account kinds belong to billing and the contracts and are only read here.

ALTER TABLE ContaPagar ADD COLUMN LancadoPeloSistema CHAR(3);
ALTER TABLE ContaPagar ADD COLUMN Observacao VARCHAR(150);
ALTER TABLE ContaPagar ADD COLUMN Desconto FLOAT;
ALTER TABLE ContaPagarDuplicata ADD COLUMN Estornado CHAR(3);
ALTER TABLE ContaPagarDuplicata ADD COLUMN Usuario VARCHAR(15);
ALTER TABLE ContaPagarDuplicata ADD COLUMN Compromisso CHAR(3);
ALTER TABLE ContaPagarDuplicata ADD COLUMN ContaBancaria CHAR(3);
ALTER TABLE ContaPagarDuplicata ADD COLUMN Liberado CHAR(3);
ALTER TABLE ContaPagarDuplicataCC ADD COLUMN Estornado CHAR(3);
-- the payables the contracts wrote before finance existed were the system's
UPDATE ContaPagar SET LancadoPeloSistema = 'SIM' WHERE TipoDeConta = 'CONTRATO DE FRETE' AND LancadoPeloSistema IS NULL;

CREATE INDEX IX_ContaPagar_Fornecedor ON ContaPagar (Fornecedor);
CREATE INDEX IX_ContaPagar_DataDaCompra ON ContaPagar (DataDaCompra);
CREATE INDEX IX_ContaPagarDuplicata_Situacao ON ContaPagarDuplicata (SituacaoDaDuplicata, Vencimento);

CREATE TABLE ContaPagarObservacao (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(150),
    Sistema CHAR(3),
    CONSTRAINT PK_ContaPagarObservacao PRIMARY KEY (FilialLancamento, Controle, Linha),
    CONSTRAINT FK_ContaPagarObservacao FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES ContaPagar (FilialLancamento, Controle)
);

CREATE TABLE ContaPagarCentroDeCusto (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Conta CHAR(4) NOT NULL,
    CentroDeCusto CHAR(8) NOT NULL,
    Ordem CHAR(7) NOT NULL,
    Valor FLOAT,
    CONSTRAINT PK_ContaPagarCentroDeCusto PRIMARY KEY (FilialLancamento, Controle, Filial, Conta, CentroDeCusto, Ordem),
    CONSTRAINT FK_ContaPagarCentroDeCusto FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES ContaPagar (FilialLancamento, Controle)
);

CREATE TABLE ContaPagarTipoDeConta (
    TipoDeConta VARCHAR(20) NOT NULL,
    AutoNumeracaoDoc CHAR(3),
    CONSTRAINT PK_ContaPagarTipoDeConta PRIMARY KEY (TipoDeConta)
);
INSERT INTO ContaPagarTipoDeConta (TipoDeConta, AutoNumeracaoDoc) VALUES ('CONTRATO DE FRETE', 'NAO');
INSERT INTO ContaPagarTipoDeConta (TipoDeConta, AutoNumeracaoDoc) VALUES ('AVARIA', 'NAO');
INSERT INTO ContaPagarTipoDeConta (TipoDeConta, AutoNumeracaoDoc) VALUES ('RECIBO DE COMISSAO', 'NAO');
INSERT INTO ContaPagarTipoDeConta (TipoDeConta, AutoNumeracaoDoc) VALUES ('RPA', 'NAO');
INSERT INTO ContaPagarTipoDeConta (TipoDeConta, AutoNumeracaoDoc) VALUES ('RECIBO', 'SIM');

CREATE TABLE ContaPagarTipoDeLancamento (
    CodigoDoLancamento CHAR(3) NOT NULL,
    Descricao VARCHAR(30),
    Estorno CHAR(3),
    CONSTRAINT PK_ContaPagarTipoDeLancamento PRIMARY KEY (CodigoDoLancamento)
);
INSERT INTO ContaPagarTipoDeLancamento (CodigoDoLancamento, Descricao, Estorno) VALUES ('001', 'LANCAMENTO', 'NAO');
INSERT INTO ContaPagarTipoDeLancamento (CodigoDoLancamento, Descricao, Estorno) VALUES ('002', 'PAGAMENTO', 'SIM');
INSERT INTO ContaPagarTipoDeLancamento (CodigoDoLancamento, Descricao, Estorno) VALUES ('003', 'JUROS', 'NAO');
INSERT INTO ContaPagarTipoDeLancamento (CodigoDoLancamento, Descricao, Estorno) VALUES ('004', 'DESCONTO', 'SIM');
INSERT INTO ContaPagarTipoDeLancamento (CodigoDoLancamento, Descricao, Estorno) VALUES ('005', 'ESTORNO', 'NAO');

CREATE TABLE ContaPagarContaContabil (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Conta CHAR(4) NOT NULL,
    Valor FLOAT,
    CONSTRAINT PK_ContaPagarContaContabil PRIMARY KEY (FilialLancamento, Controle, Filial, Conta)
);

CREATE TABLE PlanoDeContas (
    Id CHAR(4) NOT NULL,
    Parent CHAR(4),
    Conta VARCHAR(30),
    ContaReduzida VARCHAR(10),
    Descricao VARCHAR(60),
    Tipo VARCHAR(20),
    CONSTRAINT PK_PlanoDeContas PRIMARY KEY (Id)
);
CREATE TABLE CentroDeCusto (
    Id CHAR(4) NOT NULL,
    Parent CHAR(4),
    Conta VARCHAR(30),
    ContaReduzida VARCHAR(10),
    Descricao VARCHAR(60),
    CONSTRAINT PK_CentroDeCusto PRIMARY KEY (Id)
);
-- the roots every level-1 row hangs from
INSERT INTO PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) VALUES ('0000', '0000', '', '', 'PLANO DE CONTAS', '');
INSERT INTO CentroDeCusto (Id, Parent, Conta, ContaReduzida, Descricao) VALUES ('0000', '0000', '', '', 'CENTROS DE CUSTO');
CREATE TABLE PlanoDeContasConfiguracao (Configuracao VARCHAR(30));
CREATE TABLE CentroDeCustoConfiguracao (Configuracao VARCHAR(30));

CREATE TABLE ClientePlanoDeContas (
    Cnpj VARCHAR(20) NOT NULL,
    IdPlanoDeContas CHAR(4) NOT NULL,
    Sequencia CHAR(3),
    CONSTRAINT PK_ClientePlanoDeContas PRIMARY KEY (Cnpj, IdPlanoDeContas)
);
CREATE TABLE ClienteCentroDeCusto (
    Cnpj VARCHAR(20) NOT NULL,
    IdCentroDeCusto CHAR(4) NOT NULL,
    Sequencia CHAR(3),
    CONSTRAINT PK_ClienteCentroDeCusto PRIMARY KEY (Cnpj, IdCentroDeCusto)
);
CREATE TABLE CentroDeCustoUnidade (
    CentroDeCustoUnidade CHAR(8) NOT NULL,
    Conteudo VARCHAR(60),
    CONSTRAINT PK_CentroDeCustoUnidade PRIMARY KEY (CentroDeCustoUnidade)
);

CREATE TABLE ContaPagarConta (
    Filial CHAR(2) NOT NULL,
    Conta CHAR(4) NOT NULL,
    Sistema VARCHAR(30) NOT NULL,
    CONSTRAINT PK_ContaPagarConta PRIMARY KEY (Filial, Conta, Sistema)
);
CREATE INDEX IX_ContaPagarConta_Sistema ON ContaPagarConta (Filial, Sistema);
CREATE TABLE ContaPagarContaCentroDeCusto (
    Filial CHAR(2) NOT NULL,
    Conta CHAR(4) NOT NULL,
    Sistema VARCHAR(30) NOT NULL,
    CentroDeCusto CHAR(4) NOT NULL,
    Percentual FLOAT,
    CONSTRAINT PK_ContaPagarContaCentroDeCusto PRIMARY KEY (Filial, Conta, Sistema, CentroDeCusto)
);
-- the automatic-posting rules exist since the receivables; they gain the instalment terms
ALTER TABLE LancamentoAutomaticoContaECusto ADD COLUMN NumeroDeParcelas INTEGER;
ALTER TABLE LancamentoAutomaticoContaECusto ADD COLUMN PrazoPrimeiraParcela INTEGER;
ALTER TABLE LancamentoAutomaticoContaECusto ADD COLUMN MaisDias INTEGER;
ALTER TABLE LancamentoAutomaticoContaECusto ADD COLUMN ContarPrimeiraParcelaAPartirDe VARCHAR(20);

CREATE TABLE Cheque (
    IDCheque AUTOINC,
    ContaBancaria CHAR(3),
    Cheque INTEGER,
    DataDeLancamento DATETIME,
    Vencimento DATETIME,
    DataDeCompensacao DATETIME,
    Portador VARCHAR(60),
    Valor FLOAT,
    Situacao VARCHAR(50),
    ChequeTipo VARCHAR(7),
    ChequeBanco CHAR(6),
    ChequeAgencia CHAR(20),
    ChequeDigitoAgencia CHAR(3),
    ChequeConta CHAR(20),
    ChequeDigitoConta CHAR(3),
    Filial CHAR(2),
    Controle CHAR(12),
    Ordem CHAR(7),
    Usuario VARCHAR(15),
    Foto BLOB,
    CONSTRAINT UX_Cheque UNIQUE (ContaBancaria, Cheque)
);
CREATE INDEX IX_Cheque_Data ON Cheque (ContaBancaria, DataDeLancamento);
CREATE INDEX IX_Cheque_Parcela ON Cheque (Filial, Controle, Ordem);
CREATE TABLE ChequeConta (
    IDChequeConta AUTOINC,
    IDCheque INTEGER NOT NULL,
    FilialLancamento CHAR(2),
    Controle CHAR(12),
    Ordem CHAR(7),
    Sequencia CHAR(3),
    Documento CHAR(12),
    Fornecedor CHAR(20),
    RazaoSocial VARCHAR(60),
    ValorPago FLOAT
);
CREATE INDEX IX_ChequeConta_Cheque ON ChequeConta (IDCheque);
CREATE TABLE ChequeFatura (
    IdChequeConta AUTOINC,
    IdCheque INTEGER NOT NULL,
    Empresa CHAR(2),
    Fatura VARCHAR(8),
    SerieDaFatura VARCHAR(3),
    Ordem VARCHAR(7),
    Cliente VARCHAR(60)
);
CREATE INDEX IX_ChequeFatura_Cheque ON ChequeFatura (IdCheque);
CREATE TABLE ChequeObservacao (
    IdCheque INTEGER NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(150),
    Tipo VARCHAR(10),
    Usuario VARCHAR(25),
    CONSTRAINT PK_ChequeObservacao PRIMARY KEY (IdCheque, Linha)
);
CREATE TABLE ChequeTaloes (
    IDTalao AUTOINC,
    Filial CHAR(2),
    ChequeInicial INTEGER,
    ChequeFinal INTEGER,
    FilialDestino CHAR(2),
    ContaBancaria CHAR(3),
    Data DATETIME,
    Usuario CHAR(15),
    Observacao VARCHAR(200),
    Ativo VARCHAR(3),
    UltimoCheque INTEGER
);

CREATE TABLE Caixa (
    ContaCaixa VARCHAR(4) NOT NULL,
    Filial VARCHAR(2) NOT NULL,
    Controle VARCHAR(12) NOT NULL,
    OrdemDeLancamento VARCHAR(10),
    TipoDeConta VARCHAR(20),
    Documento VARCHAR(20),
    Conta VARCHAR(4),
    CentroDeCusto VARCHAR(4),
    Data DATETIME,
    Debito FLOAT,
    Credito FLOAT,
    ClienteFornecedorTransacao VARCHAR(60),
    Historico1 VARCHAR(100),
    Historico2 VARCHAR(100),
    Sistema VARCHAR(3),
    SaldoDiario FLOAT,
    CPFilial VARCHAR(2),
    CPControle VARCHAR(12),
    CPOrdem VARCHAR(7),
    CREmpresa VARCHAR(2),
    CRFatura VARCHAR(8),
    CRSerieDaFatura VARCHAR(3),
    CROrdem VARCHAR(7),
    TipoDeTransacao VARCHAR(30),
    Usuario VARCHAR(15),
    CONSTRAINT PK_Caixa PRIMARY KEY (ContaCaixa, Filial, Controle)
);
CREATE INDEX IX_Caixa_Data ON Caixa (ContaCaixa, Data, OrdemDeLancamento);
CREATE INDEX IX_Caixa_Pagar ON Caixa (CPFilial, CPControle, CPOrdem);
CREATE TABLE CaixaCentroDeCusto (
    ContaCaixa VARCHAR(4) NOT NULL,
    Filial VARCHAR(2) NOT NULL,
    Controle VARCHAR(12) NOT NULL,
    CentroDeCusto VARCHAR(8) NOT NULL,
    Valor FLOAT,
    Conta VARCHAR(4),
    CONSTRAINT PK_CaixaCentroDeCusto PRIMARY KEY (ContaCaixa, Filial, Controle, CentroDeCusto),
    CONSTRAINT FK_CaixaCentroDeCusto FOREIGN KEY (ContaCaixa, Filial, Controle) REFERENCES Caixa (ContaCaixa, Filial, Controle)
);

CREATE TABLE ControleDeCaixaDinheiro (
    Filial CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    CodigoDoLancamento CHAR(3),
    DataDeLancamento DATETIME,
    DataDoMovimento DATETIME,
    Debito FLOAT,
    Credito FLOAT,
    Saldo FLOAT,
    Observacao CHAR(150),
    Usuario CHAR(15),
    CONSTRAINT PK_ControleDeCaixaDinheiro PRIMARY KEY (Filial, Lancamento)
);
