-- The carrier's own outgoing invoices with their items, CFOPs, origin invoices and linked
-- observations, keyed by FilialLancamento + Controle first; the observation texts; the
-- carriers, the clients' responsible persons and the campaign products and orders the
-- invoice screens and their look-ups read. The warehouse and sales subsystems extend the
-- product and order tables when they come.

CREATE TABLE NOTAFISCALDESAIDA (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Filial CHAR(2),
    SerieDaNotaFiscal VARCHAR(12),
    NotaFiscal VARCHAR(12),
    FilialLancamentoPedido CHAR(2),
    ControlePedido CHAR(12),
    Emissao TIMESTAMP,
    Cliente VARCHAR(20),
    Remetente VARCHAR(20),
    Destinatario VARCHAR(20),
    Situacao VARCHAR(30),
    Transportadora VARCHAR(20),
    ModalDeTransporte VARCHAR(20),
    ValorDoFrete FLOAT,
    CifFob CHAR(3),
    Placa VARCHAR(8),
    Volumes INTEGER,
    Especie VARCHAR(10),
    PesoLiquido FLOAT,
    PesoBruto FLOAT,
    PesoCubado FLOAT,
    MetragemCubica FLOAT,
    AliquotaDeIcms FLOAT,
    ValorDoIcms FLOAT,
    AliquotaDeIss FLOAT,
    ValorDoIss FLOAT,
    Ipi FLOAT,
    Observacao VARCHAR(100),
    FilialVRK CHAR(2),
    CodigoDaCampanhaVRK VARCHAR(10),
    FretePeso FLOAT,
    FreteValor FLOAT,
    FretePercentual FLOAT,
    FretePesoExcedente FLOAT,
    FreteCat FLOAT,
    FreteDespacho FLOAT,
    FretePorNotaFiscal FLOAT,
    FreteTaxas FLOAT,
    FreteGris FLOAT,
    FretePedagio FLOAT,
    FreteSeguro FLOAT,
    FreteColeta FLOAT,
    FreteEntrega FLOAT,
    FreteOutros FLOAT,
    FreteIcmsIss FLOAT,
    FreteBaseDeCalculo FLOAT,
    FreteAliquotaIcms FLOAT,
    FreteIcms FLOAT,
    FreteAliquotaIss FLOAT,
    FreteIss FLOAT,
    CONSTRAINT PK_NOTAFISCALDESAIDA PRIMARY KEY (FilialLancamento, Controle)
);
-- the next number and the range search go by branch, series and number; the order search by campaign
CREATE INDEX IX_NOTAFISCALDESAIDA_Numero ON NOTAFISCALDESAIDA (Filial, SerieDaNotaFiscal, NotaFiscal);
CREATE INDEX IX_NOTAFISCALDESAIDA_Campanha ON NOTAFISCALDESAIDA (FilialVRK, CodigoDaCampanhaVRK);

CREATE TABLE NOTAFISCALDESAIDAITEM (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    CodigoDoProduto VARCHAR(10),
    Quantidade FLOAT,
    ValorUnitario FLOAT,
    TotalDoItem FLOAT,
    AliquotaDeIcms FLOAT,
    Icms FLOAT,
    Unidade VARCHAR(2),
    CONSTRAINT PK_NOTAFISCALDESAIDAITEM PRIMARY KEY (FilialLancamento, Controle, Sequencia),
    CONSTRAINT FK_NOTAFISCALDESAIDAITEM FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESAIDA (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE NOTAFISCALDESAIDACFOP (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    TipoDeOperacao VARCHAR(10) NOT NULL,
    ClasseCfop VARCHAR(10),
    Cfop VARCHAR(10) NOT NULL,
    CONSTRAINT PK_NOTAFISCALDESAIDACFOP PRIMARY KEY (FilialLancamento, Controle, TipoDeOperacao, Cfop),
    CONSTRAINT FK_NOTAFISCALDESAIDACFOP FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESAIDA (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE NotaFiscalDeSaidaNfEntrada (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    Filial CHAR(2),
    SerieDaNotaFiscal VARCHAR(12),
    NotaFiscal VARCHAR(12),
    Emissao TIMESTAMP,
    CodigoDoProduto VARCHAR(10),
    Quantidade FLOAT,
    Unidade VARCHAR(10),
    ValorUnitario FLOAT,
    ValorDaNota FLOAT,
    CONSTRAINT PK_NotaFiscalDeSaidaNfEntrada PRIMARY KEY (FilialLancamento, Controle, Sequencia),
    CONSTRAINT FK_NotaFiscalDeSaidaNfEntrada FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESAIDA (FilialLancamento, Controle) ON DELETE CASCADE
);

CREATE TABLE OBSERVACAONOTAFISCAL (
    CodigoDaObs CHAR(4) NOT NULL,
    Observacao VARCHAR(100),
    CONSTRAINT PK_OBSERVACAONOTAFISCAL PRIMARY KEY (CodigoDaObs)
);

CREATE TABLE OBSERVACAONOTAFISCALLINHA (
    CodigoDaObs CHAR(4) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    Linha VARCHAR(80),
    CONSTRAINT PK_OBSERVACAONOTAFISCALLINHA PRIMARY KEY (CodigoDaObs, Sequencia),
    CONSTRAINT FK_OBSERVACAONOTAFISCALLINHA FOREIGN KEY (CodigoDaObs)
        REFERENCES OBSERVACAONOTAFISCAL (CodigoDaObs) ON DELETE CASCADE
);

-- The link carries the observation's code only; its texts are read from the observation.
CREATE TABLE NotaFiscalDeSaidaObs (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Sequencia CHAR(3) NOT NULL,
    CodigoDaObs CHAR(4) NOT NULL,
    CONSTRAINT PK_NotaFiscalDeSaidaObs PRIMARY KEY (FilialLancamento, Controle, Sequencia),
    CONSTRAINT FK_NotaFiscalDeSaidaObs FOREIGN KEY (FilialLancamento, Controle)
        REFERENCES NOTAFISCALDESAIDA (FilialLancamento, Controle) ON DELETE CASCADE
);

-- The clients that carry for the carrier; their names are in CLIENTE.
CREATE TABLE TRANSPORTADORAS (
    Cnpj VARCHAR(20) NOT NULL,
    CONSTRAINT PK_TRANSPORTADORAS PRIMARY KEY (Cnpj)
);

-- Senha is a credential column: the server never serves it.
CREATE TABLE CLIENTERESPONSAVEL (
    Filial CHAR(2) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    CodigoDoResponsavel CHAR(6) NOT NULL,
    Parente CHAR(6),
    Nivel CHAR(2),
    EfetuaLogin CHAR(3),
    Responsavel VARCHAR(60),
    Senha VARCHAR(100),
    CONSTRAINT PK_CLIENTERESPONSAVEL PRIMARY KEY (Filial, Cnpj, CodigoDoResponsavel)
);

CREATE TABLE PRODUTOESTOQUERESPONSAVEL (
    Filial CHAR(2) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    CodigoDoProduto VARCHAR(10) NOT NULL,
    CodigoDoResponsavel CHAR(6) NOT NULL,
    CONSTRAINT PK_PRODUTOESTOQUERESPONSAVEL PRIMARY KEY (Filial, Cnpj, CodigoDoProduto, CodigoDoResponsavel)
);

CREATE TABLE PRODUTO (
    Filial CHAR(2) NOT NULL,
    CodigoDoProduto VARCHAR(10) NOT NULL,
    NossoCodigo VARCHAR(20),
    CodigoDoProdutoCliente VARCHAR(20),
    Descricao VARCHAR(100),
    ValorUnitario FLOAT,
    ImprimeKitNaNf CHAR(3),
    CONSTRAINT PK_PRODUTO PRIMARY KEY (Filial, CodigoDoProduto)
);
CREATE INDEX IX_PRODUTO_Codigo ON PRODUTO (CodigoDoProduto);

CREATE TABLE ProdutoEmbalagem (
    CodigoDoProduto VARCHAR(10) NOT NULL,
    Unidade VARCHAR(10) NOT NULL,
    Conteudo VARCHAR(60),
    PesoBruto FLOAT,
    PesoLiquido FLOAT,
    PesoCubadoAereo FLOAT,
    PesoCubadoRodoviario FLOAT,
    CONSTRAINT PK_ProdutoEmbalagem PRIMARY KEY (CodigoDoProduto, Unidade)
);

CREATE TABLE ProdutoVRK (
    Filial CHAR(2) NOT NULL,
    CodigoDoProduto VARCHAR(10) NOT NULL,
    CodigoDoCliente VARCHAR(20),
    DescricaoDoProduto VARCHAR(100),
    CONSTRAINT PK_ProdutoVRK PRIMARY KEY (Filial, CodigoDoProduto)
);

CREATE TABLE CampanhaVRK (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha VARCHAR(10) NOT NULL,
    CONSTRAINT PK_CampanhaVRK PRIMARY KEY (Filial, CodigoDaCampanha)
);

CREATE TABLE Pedido (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Pedido VARCHAR(12),
    CONSTRAINT PK_Pedido PRIMARY KEY (FilialLancamento, Controle)
);
