-- The invoice entry: the detail rows a bill of lading is stored with, keyed by the bill's
-- FilialLancamento + Controle first, and the reference tables the entry reads. The nested
-- details go with their bill when it is deleted; the history stays (it is written while the
-- bill still carries its provisional key, before the bill exists).

-- The complementary CT-e check finds a bill by the access key CT-e issuing writes here.
ALTER TABLE CONHECIMENTO ADD COLUMN DACTE VARCHAR(50) NULL;
CREATE INDEX IX_CONHECIMENTO_DACTE ON CONHECIMENTO (DACTE);

-- The city from which a branch's delivery deadlines count; a new entry starts from it.
ALTER TABLE FILIAL ADD COLUMN UFPrazoDeEntrega VARCHAR(2) NULL;
ALTER TABLE FILIAL ADD COLUMN CidadePrazoDeEntrega VARCHAR(60) NULL;

-- NotaFiscal holds 12: the entry pads to 8, other subsystems write longer numbers.
CREATE TABLE ConhecimentoNotaFiscal (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    NotaFiscal VARCHAR(12) NOT NULL,
    SerieDaNota VARCHAR(12) NOT NULL,
    Servico CHAR(2) NOT NULL,
    Volumes INTEGER,
    Peso FLOAT,
    ValorDaNota FLOAT,
    Unidades INTEGER,
    QuantidadeDePalete INTEGER,
    OrdemDeCompraAlternativo CHAR(30),
    MinutaGerada CHAR(3),
    PedidoDeCompra CHAR(30),
    DANFE VARCHAR(44),
    CONSTRAINT PK_ConhecimentoNotaFiscal PRIMARY KEY (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico),
    CONSTRAINT FK_ConhecimentoNotaFiscal FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);
-- the repeated-invoice warning looks an invoice up without its bill
CREATE INDEX IX_ConhecimentoNotaFiscal_Nota ON ConhecimentoNotaFiscal (Cnpj, NotaFiscal, SerieDaNota, Servico);
CREATE INDEX IX_ConhecimentoNotaFiscal_DANFE ON ConhecimentoNotaFiscal (DANFE);

CREATE TABLE ConhecimentoCubagem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Ordem VARCHAR(3) NOT NULL,
    NotaFiscal VARCHAR(12),
    Altura FLOAT,
    Largura FLOAT,
    Comprimento FLOAT,
    Quantidade INTEGER,
    MetragemCubica FLOAT,
    CONSTRAINT PK_ConhecimentoCubagem PRIMARY KEY (FilialLancamento, Controle, Ordem),
    CONSTRAINT FK_ConhecimentoCubagem FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);

-- At most one delivery address per bill.
CREATE TABLE ConhecimentoLocalDeEntrega (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    TipoDeEndereco VARCHAR(20),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf VARCHAR(2),
    Cep VARCHAR(9),
    CONSTRAINT PK_ConhecimentoLocalDeEntrega PRIMARY KEY (FilialLancamento, Controle),
    CONSTRAINT FK_ConhecimentoLocalDeEntrega FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE ConhecimentoLocalDeSaida (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Cnpj VARCHAR(20),
    Inscricao VARCHAR(20),
    TipoDeEndereco VARCHAR(20),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf VARCHAR(2),
    Cep VARCHAR(9),
    CONSTRAINT PK_ConhecimentoLocalDeSaida PRIMARY KEY (FilialLancamento, Controle),
    CONSTRAINT FK_ConhecimentoLocalDeSaida FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE ConhecimentoRedespacho (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial VARCHAR(2),
    Codigo VARCHAR(6),
    Fantasia VARCHAR(30),
    Empresa VARCHAR(60),
    TipoDeEndereco VARCHAR(20),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf VARCHAR(2),
    Cep VARCHAR(9),
    Fone VARCHAR(60),
    Cnpj CHAR(20),
    Inscricao CHAR(20),
    CONSTRAINT PK_ConhecimentoRedespacho PRIMARY KEY (FilialLancamento, Controle),
    CONSTRAINT FK_ConhecimentoRedespacho FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);

-- The list of bills to ship: one row while the bill waits for a delivery list.
CREATE TABLE ConhecimentoAEmbarcar (
    FilialAtual VARCHAR(2),
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    FilialOrigem VARCHAR(2),
    FilialDestino VARCHAR(2),
    Transbordo VARCHAR(2),
    Historico VARCHAR(200),
    Situacao VARCHAR(30),
    CONSTRAINT PK_ConhecimentoAEmbarcar PRIMARY KEY (FilialLancamento, Controle),
    CONSTRAINT FK_ConhecimentoAEmbarcar FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);
CREATE INDEX IX_ConhecimentoAEmbarcar_Filial ON ConhecimentoAEmbarcar (FilialAtual, Situacao);

-- The pickup order the bill came from.
CREATE TABLE ConhecimentoColeta (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    FilialLancamentoColeta VARCHAR(2),
    ControleColeta VARCHAR(12),
    Coleta VARCHAR(8),
    CONSTRAINT PK_ConhecimentoColeta PRIMARY KEY (FilialLancamento, Controle),
    CONSTRAINT FK_ConhecimentoColeta FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);
CREATE INDEX IX_ConhecimentoColeta_Coleta ON ConhecimentoColeta (FilialLancamentoColeta, ControleColeta);

-- The list of bills to invoice; billing takes the row away when it invoices the bill.
CREATE TABLE ConhecimentoAFaturar (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    CodigoDeBloqueio VARCHAR(3),
    CONSTRAINT PK_ConhecimentoAFaturar PRIMARY KEY (FilialLancamento, Controle),
    CONSTRAINT FK_ConhecimentoAFaturar FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE ConhecimentoObservacao (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(100),
    CONSTRAINT PK_ConhecimentoObservacao PRIMARY KEY (FilialLancamento, Controle, Linha),
    CONSTRAINT FK_ConhecimentoObservacao FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CONHECIMENTO (FilialLancamento, Controle) ON DELETE CASCADE
);

-- Written with its columns named and no sequence: the database numbers the rows.
CREATE TABLE ConhecimentoHistoricoNova (
    Sequencia AUTOINC,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial VARCHAR(2),
    Data DATETIME,
    Usuario VARCHAR(15),
    Historico VARCHAR(255)
);
CREATE INDEX IX_ConhecimentoHistoricoNova_Conhecimento ON ConhecimentoHistoricoNova (FilialLancamento, Controle);

-- Payment tables of self-employed drivers' vehicles, per branch.
CREATE TABLE TABELAPAGAMENTOAUTONOMOS (
    Filial CHAR(2) NOT NULL,
    Codigo VARCHAR(3) NOT NULL,
    Descricao VARCHAR(30),
    Diaria FLOAT,
    CONSTRAINT PK_TABELAPAGAMENTOAUTONOMOS PRIMARY KEY (Filial, Codigo)
);

-- Senders that receive occurrence EDI.
CREATE TABLE OCORRENCIACLIENTE (
    Cnpj CHAR(20) NOT NULL,
    CONSTRAINT PK_OCORRENCIACLIENTE PRIMARY KEY (Cnpj)
);

-- Payers whose CT-e ICMS is never reduced.
CREATE TABLE CNPJQueNaoDeveReduzir (
    Cnpj VARCHAR(20) NOT NULL,
    CONSTRAINT PK_CNPJQueNaoDeveReduzir PRIMARY KEY (Cnpj)
);

-- The forwarding carrier a route between two branches takes by default.
CREATE TABLE FilialRedespacho (
    FilialOrigem CHAR(2) NOT NULL,
    FilialDestino CHAR(2) NOT NULL,
    CnpjRedespacho CHAR(20),
    CONSTRAINT PK_FilialRedespacho PRIMARY KEY (FilialOrigem, FilialDestino)
);

-- CT-e issuing's table of SEFAZ status codes: ReEnvia "NAO" means the document reached SEFAZ
-- for good and may no longer change. Sped: "CT-e", "MDF-e" or "Ambos".
CREATE TABLE IF NOT EXISTS SpedErros (
    CodigoDoErro VARCHAR(3) NOT NULL,
    Sped VARCHAR(10) NOT NULL,
    Descricao VARCHAR(255),
    ReEnvia VARCHAR(3),
    CONSTRAINT PK_SpedErros PRIMARY KEY (CodigoDoErro, Sped)
);

-- Billing's link of a receivable to the bills it charges (billing adds the receivable's own
-- columns); the entry only counts a bill's rows.
CREATE TABLE IF NOT EXISTS ContaReceberConhecimento (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL
);
CREATE INDEX IX_ContaReceberConhecimento_Conhecimento ON ContaReceberConhecimento (FilialLancamento, Controle);
