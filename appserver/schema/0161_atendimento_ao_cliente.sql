-- Customer service: the complaint types, the complaints and information requests with their
-- text lines, and the damage processes with their damaged invoices. Written only through the
-- service providers and methods (service/server), which number them, stamp the branch and user
-- and keep the states.
CREATE TABLE CLIENTETIPODERECLAMACAO (
    CodigoDaReclamacao CHAR(3) NOT NULL,
    DescricaoReclamacao VARCHAR(50),
    ColetaOuCtrc VARCHAR(10),
    CONSTRAINT PK_CLIENTETIPODERECLAMACAO PRIMARY KEY (CodigoDaReclamacao)
);
-- the system's own type, for entries about no document
INSERT INTO CLIENTETIPODERECLAMACAO (CodigoDaReclamacao, DescricaoReclamacao, ColetaOuCtrc)
SELECT '000', 'OUTROS', 'OUTROS' WHERE NOT EXISTS (SELECT 1 FROM CLIENTETIPODERECLAMACAO WHERE CodigoDaReclamacao = '000');

CREATE TABLE CLIENTERECLAMACAO (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Cnpj CHAR(20),
    Tipo CHAR(12),
    FilialDestinoDaReclamacao CHAR(2),
    InfomacaoOuReclamacao VARCHAR(30),
    FilialLancamentoCtrcOuColeta CHAR(2),
    ControleCtrcOuColeta CHAR(12),
    Documento CHAR(8),
    Contato VARCHAR(20),
    Telefone VARCHAR(20),
    Data DATETIME,
    DataHora DATETIME,
    AssComercial VARCHAR(30),
    AssComercialUnidade VARCHAR(30),
    ResponsavelGeral VARCHAR(30),
    Situacao VARCHAR(30),
    DataDaConclusao DATETIME,
    DataHoraDaConclusao DATETIME,
    ResponsavelConclusao VARCHAR(30),
    CodigoDaReclamacao CHAR(3),
    Procede CHAR(3),
    CONSTRAINT PK_CLIENTERECLAMACAO PRIMARY KEY (FilialLancamento, Controle)
);
-- the open entries a branch must answer, and the period searches
CREATE INDEX IX_CLIENTERECLAMACAO_Destino ON CLIENTERECLAMACAO (FilialDestinoDaReclamacao, Situacao);
CREATE INDEX IX_CLIENTERECLAMACAO_Data ON CLIENTERECLAMACAO (Data);
CREATE INDEX IX_CLIENTERECLAMACAO_Documento ON CLIENTERECLAMACAO (FilialLancamentoCtrcOuColeta, Documento);

-- the complaint's words ("RECLAMACAO") and the solution's ("SOLUCAO"), numbered per kind
CREATE TABLE CLIENTERECLAMACAOLINHA (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Cnpj CHAR(20),
    Tipo CHAR(12),
    ReclamacaoSolucao CHAR(10) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    Linha VARCHAR(80),
    CONSTRAINT PK_CLIENTERECLAMACAOLINHA PRIMARY KEY (FilialLancamento, Controle, ReclamacaoSolucao, Sequencia),
    CONSTRAINT FK_CLIENTERECLAMACAOLINHA FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES CLIENTERECLAMACAO (FilialLancamento, Controle)
);

CREATE TABLE Avaria (
    Filial CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Emissao DATETIME NOT NULL,
    Pagamento DATETIME,
    CnpjIndenizado CHAR(20) NOT NULL,
    ValorDaIndenizacao FLOAT NOT NULL,
    Observacao TEXT,
    Situacao CHAR(30) NOT NULL,
    -- the payable GerarPagamentoDeAvaria created, which the pay method follows
    FilialContaPagar CHAR(2),
    ControleContaPagar CHAR(12),
    CONSTRAINT PK_Avaria PRIMARY KEY (Filial, Lancamento)
);
-- one process per bill of lading
CREATE UNIQUE INDEX UX_Avaria_Conhecimento ON Avaria (FilialLancamento, Controle);
CREATE INDEX IX_Avaria_Emissao ON Avaria (Emissao);
CREATE INDEX IX_Avaria_ContaPagar ON Avaria (FilialContaPagar, ControleContaPagar);

CREATE TABLE AvariaNFe (
    Filial CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    NotaFiscal CHAR(12) NOT NULL,
    TipoDeAvaria CHAR(10),
    VolumesAvariados INTEGER,
    Valor FLOAT,
    DescricaoMercadoriaIndenizada CHAR(100),
    CONSTRAINT PK_AvariaNFe PRIMARY KEY (Filial, Lancamento, NotaFiscal),
    CONSTRAINT FK_AvariaNFe FOREIGN KEY (Filial, Lancamento) REFERENCES Avaria (Filial, Lancamento)
);
