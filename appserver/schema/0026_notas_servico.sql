-- The carrier's service invoices with their items, item complements, instalments and linked
-- observations; the service types they are priced from, their units, and the billing
-- conditions with the terms an invoice is split by.
-- The invoice is stored under FilialLancamento + Controle, which the server numbers per branch:
-- NotaFiscal stays empty until the invoice is printed, so it cannot be part of the stored key.

CREATE TABLE NOTAFISCALDESERVICO (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    FilialOrigem CHAR(2),
    NotaFiscal VARCHAR(12),
    Cnpj VARCHAR(20),
    Emissao TIMESTAMP,
    DataCadastro TIMESTAMP,
    CodigoDeFaturamento CHAR(3),
    SerieDaNotaFiscal VARCHAR(12),
    TotalDaNota FLOAT,
    AliquotaDoIss FLOAT,
    TotalDoIss FLOAT,
    SituacaoNotaFiscal VARCHAR(35),
    SituacaoImpressao VARCHAR(35),
    CONSTRAINT PK_NOTAFISCALDESERVICO PRIMARY KEY (FilialLancamento, Controle)
);
-- the day's list, the number search and the client search
CREATE INDEX IX_NOTAFISCALDESERVICO_Cadastro ON NOTAFISCALDESERVICO (DataCadastro);
CREATE INDEX IX_NOTAFISCALDESERVICO_Numero ON NOTAFISCALDESERVICO (FilialOrigem, SerieDaNotaFiscal, NotaFiscal);
CREATE INDEX IX_NOTAFISCALDESERVICO_Cliente ON NOTAFISCALDESERVICO (Cnpj, Emissao);

CREATE TABLE NOTAFISCALDESERVICOITEM (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    CodigoDoServico CHAR(6) NOT NULL,
    UnidadeDeMedida VARCHAR(10),
    Unitario FLOAT,
    Quantidade INTEGER,
    TotalDoItem FLOAT,
    Preco FLOAT,
    DescricaoDoServico VARCHAR(100),
    CONSTRAINT PK_NOTAFISCALDESERVICOITEM PRIMARY KEY (FilialLancamento, Controle, CodigoDoServico),
    CONSTRAINT FK_NOTAFISCALDESERVICOITEM FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESERVICO (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE NOTAFISCALDESERVICOITEMCOMPTO (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    CodigoDoServico CHAR(6) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Complemento VARCHAR(100),
    CONSTRAINT PK_NOTAFISCALDESERVICOITEMCOMPTO PRIMARY KEY (FilialLancamento, Controle, CodigoDoServico, Linha),
    CONSTRAINT FK_NOTAFISCALDESERVICOITEMCOMPTO FOREIGN KEY (FilialLancamento, Controle, CodigoDoServico)
        REFERENCES NOTAFISCALDESERVICOITEM (FilialLancamento, Controle, CodigoDoServico) ON DELETE CASCADE
);

CREATE TABLE NOTAFISCALDESERVICODUPLICATAS (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Vencimento TIMESTAMP NOT NULL,
    Valor FLOAT,
    CONSTRAINT PK_NOTAFISCALDESERVICODUPLICATAS PRIMARY KEY (FilialLancamento, Controle, Vencimento),
    CONSTRAINT FK_NOTAFISCALDESERVICODUPLICATAS FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESERVICO (FilialLancamento, Controle) ON DELETE CASCADE
);

-- The link carries the observation's code only; its lines are read from the observation.
CREATE TABLE notafiscaldeservicoobs (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    CodigoDaObservacao CHAR(4) NOT NULL,
    CONSTRAINT PK_notafiscaldeservicoobs PRIMARY KEY (FilialLancamento, Controle, CodigoDaObservacao),
    CONSTRAINT FK_notafiscaldeservicoobs FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESERVICO (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE UNIDADEMEDIDA (
    UnidadeDeMedida VARCHAR(10) NOT NULL,
    Descricao VARCHAR(30),
    CONSTRAINT PK_UNIDADEMEDIDA PRIMARY KEY (UnidadeDeMedida)
);

CREATE TABLE SERVICO (
    CodigoDoServico CHAR(6) NOT NULL,
    DescricaoDoServico VARCHAR(100) NOT NULL,
    UnidadeDeMedida VARCHAR(10) NOT NULL,
    Preco FLOAT,
    CONSTRAINT PK_SERVICO PRIMARY KEY (CodigoDoServico),
    CONSTRAINT CK_SERVICO_Preco CHECK (Preco >= 0)
);
CREATE INDEX IX_SERVICO_Descricao ON SERVICO (DescricaoDoServico);

CREATE TABLE CONDICAODEFATURAMENTO (
    CodigoDeFaturamento CHAR(3) NOT NULL,
    Descricao VARCHAR(50),
    Parcelas INTEGER,
    CONSTRAINT PK_CONDICAODEFATURAMENTO PRIMARY KEY (CodigoDeFaturamento)
);

CREATE TABLE CONDICAOPRAZO (
    CodigoDeFaturamento CHAR(3) NOT NULL,
    Prazo INTEGER NOT NULL,
    CONSTRAINT PK_CONDICAOPRAZO PRIMARY KEY (CodigoDeFaturamento, Prazo),
    CONSTRAINT FK_CONDICAOPRAZO FOREIGN KEY (CodigoDeFaturamento)
        REFERENCES CONDICAODEFATURAMENTO (CodigoDeFaturamento) ON DELETE CASCADE
);
