-- The warehouse's master data: products with their packaging, kits, photos and the responsible
-- persons allowed to move them; the clients' product groups and their kinds; the storage
-- positions; the stock tables the entry invoices and orders book into; the clients' web users.
-- PRODUTO, ProdutoEmbalagem and PRODUTOESTOQUERESPONSAVEL began as the outgoing invoices' stubs:
-- their key stays Filial + CodigoDoProduto (the code is unique by the numbering, so the key
-- with the client holds too).

ALTER TABLE PRODUTO ADD COLUMN Cliente VARCHAR(20);
ALTER TABLE PRODUTO ADD COLUMN Cadastro DATETIME;
ALTER TABLE PRODUTO ADD COLUMN UltimaAtualizacao DATETIME;
ALTER TABLE PRODUTO ADD COLUMN ProdutoPerecivel VARCHAR(3);
ALTER TABLE PRODUTO ADD COLUMN SujeitoAValidade VARCHAR(3);
ALTER TABLE PRODUTO ADD COLUMN PossuiLoteProprio CHAR(3);
ALTER TABLE PRODUTO ADD COLUMN Ativo VARCHAR(3);
ALTER TABLE PRODUTO ADD COLUMN GrupoFilial VARCHAR(2);
ALTER TABLE PRODUTO ADD COLUMN GrupoCnpj VARCHAR(20);
ALTER TABLE PRODUTO ADD COLUMN GrupoCodigo VARCHAR(6);
ALTER TABLE PRODUTO ADD COLUMN TipoDeMaterial VARCHAR(10);
ALTER TABLE PRODUTO ADD COLUMN AreaDeColeta VARCHAR(6);
ALTER TABLE PRODUTO ADD COLUMN SaldoMinimo FLOAT;
ALTER TABLE PRODUTO ADD COLUMN UnidadePalete VARCHAR(10);
ALTER TABLE PRODUTO ADD COLUMN QuantidadePalete FLOAT;
ALTER TABLE PRODUTO ADD COLUMN Lastro INTEGER;
ALTER TABLE PRODUTO ADD COLUMN LimiteDeUso DATETIME;
ALTER TABLE PRODUTO ADD COLUMN Movimentacao VARCHAR(7);
ALTER TABLE PRODUTO ADD COLUMN OrdemABC INTEGER;
ALTER TABLE PRODUTO ADD COLUMN CodigoDoFornecedor VARCHAR(20);
ALTER TABLE PRODUTO ADD COLUMN Fornecedor VARCHAR(10);
ALTER TABLE PRODUTO ADD COLUMN Estoque FLOAT;
ALTER TABLE PRODUTO ADD COLUMN ClassificacaoFiscal VARCHAR(10);
CREATE INDEX IX_PRODUTO_CodigoCliente ON PRODUTO (Filial, CodigoDoProdutoCliente);
CREATE INDEX IX_PRODUTO_NossoCodigo ON PRODUTO (Cliente, NossoCodigo);
CREATE INDEX IX_PRODUTO_Descricao ON PRODUTO (Filial, Descricao);

ALTER TABLE ProdutoEmbalagem ADD COLUMN CodigoDeBarras VARCHAR(60);
ALTER TABLE ProdutoEmbalagem ADD COLUMN Cubagem FLOAT;
ALTER TABLE ProdutoEmbalagem ADD COLUMN Largura FLOAT;
ALTER TABLE ProdutoEmbalagem ADD COLUMN Altura FLOAT;
ALTER TABLE ProdutoEmbalagem ADD COLUMN Comprimento FLOAT;
ALTER TABLE ProdutoEmbalagem ADD COLUMN Fator FLOAT;
ALTER TABLE ProdutoEmbalagem ADD COLUMN FatorUnidade FLOAT;
ALTER TABLE ProdutoEmbalagem ADD COLUMN UnidadeMinima VARCHAR(3);
ALTER TABLE ProdutoEmbalagem ADD COLUMN UnidadeMaxima VARCHAR(3);
ALTER TABLE ProdutoEmbalagem ADD COLUMN Ordem INTEGER;
ALTER TABLE ProdutoEmbalagem ADD COLUMN Ean13 VARCHAR(13);
ALTER TABLE ProdutoEmbalagem ADD COLUMN CodigoDeBarrasUnidadeMinima VARCHAR(60);
CREATE INDEX IX_ProdutoEmbalagem_Barras ON ProdutoEmbalagem (CodigoDeBarras);

-- A responsible person's balance of a product; Base "SIM" marks the stock held at the base.
ALTER TABLE PRODUTOESTOQUERESPONSAVEL ADD COLUMN Saldo FLOAT;
ALTER TABLE PRODUTOESTOQUERESPONSAVEL ADD COLUMN Base CHAR(3);

-- The quantity of each component, in its unit, that one stock unit of the kit takes.
CREATE TABLE PRODUTOKIT (
    CodigoDoProdutoKit CHAR(10) NOT NULL,
    CodigoDoProdutoUtilizado CHAR(10) NOT NULL,
    Unidade VARCHAR(10),
    Descricao VARCHAR(100),
    Quantidade FLOAT,
    NotaFiscal CHAR(12),
    Emissao DATETIME,
    QuantidadeDaNota FLOAT,
    TotalDaNota FLOAT,
    CONSTRAINT PK_PRODUTOKIT PRIMARY KEY (CodigoDoProdutoKit, CodigoDoProdutoUtilizado)
);

CREATE TABLE ProdutoFoto (
    CodigoDoProduto VARCHAR(10) NOT NULL,
    Sequencia VARCHAR(2) NOT NULL,
    Foto BLOB,
    CONSTRAINT PK_ProdutoFoto PRIMARY KEY (CodigoDoProduto, Sequencia)
);

-- The client's responsible persons allowed to move a product; their balances live apart in
-- PRODUTOESTOQUERESPONSAVEL, so a row there means movement.
CREATE TABLE ProdutoResponsavel (
    CodigoDoProduto VARCHAR(10) NOT NULL,
    CodigoDoResponsavel CHAR(6) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    Saldo FLOAT,
    CONSTRAINT PK_ProdutoResponsavel PRIMARY KEY (CodigoDoProduto, CodigoDoResponsavel)
);

CREATE TABLE PRODUTOGRUPOTIPO (
    Codigo VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_PRODUTOGRUPOTIPO PRIMARY KEY (Codigo)
);

CREATE TABLE PRODUTOGRUPO (
    Filial VARCHAR(2) NOT NULL,
    Cnpj VARCHAR(20) NOT NULL,
    Codigo VARCHAR(6) NOT NULL,
    CodigoDoTipo VARCHAR(6),
    Conteudo VARCHAR(60),
    Parente VARCHAR(6),
    Imagem INTEGER,
    CodigoNoCliente VARCHAR(10),
    CONSTRAINT PK_PRODUTOGRUPO PRIMARY KEY (Filial, Cnpj, Codigo)
);
CREATE INDEX IX_PRODUTOGRUPO_Parente ON PRODUTOGRUPO (Filial, Cnpj, Parente);

-- One row per pallet; EntradaFilialLancamento + EntradaControle name the entry invoice that brought it.
CREATE TABLE PRODUTOESTOQUELOTE (
    Filial CHAR(2) NOT NULL,
    CodigoDoProduto VARCHAR(10) NOT NULL,
    Lote CHAR(30) NOT NULL,
    Validade DATETIME,
    LoteDeOrigem VARCHAR(30),
    Localizacao CHAR(6),
    UltimaLocalizacao CHAR(6),
    Saldo FLOAT,
    Unidade VARCHAR(10),
    ValorUnitario FLOAT,
    EntradaFilialLancamento CHAR(2),
    EntradaControle CHAR(12),
    CONSTRAINT PK_PRODUTOESTOQUELOTE PRIMARY KEY (Filial, CodigoDoProduto, Lote)
);
CREATE INDEX IX_PRODUTOESTOQUELOTE_Localizacao ON PRODUTOESTOQUELOTE (Filial, Localizacao);

CREATE TABLE ProdutoSaldo (
    CodigoDoProduto CHAR(10) NOT NULL,
    Saldo FLOAT,
    Unidade VARCHAR(10),
    CONSTRAINT PK_ProdutoSaldo PRIMARY KEY (CodigoDoProduto)
);

CREATE TABLE ProdutoSaldoMov (
    CodigoDoProduto CHAR(10) NOT NULL,
    Sequencia CHAR(10) NOT NULL,
    EntradaSaida VARCHAR(10),
    TipoDeMovimento VARCHAR(30),
    Data DATETIME,
    DataHora DATETIME,
    QuantidadeMovimentada FLOAT,
    UnidadeMovimentada VARCHAR(10),
    Quantidade FLOAT,
    Unidade VARCHAR(10),
    Saldo FLOAT,
    Historico VARCHAR(100),
    Origem VARCHAR(30),
    ChaveDoDocumento VARCHAR(30),
    CONSTRAINT PK_ProdutoSaldoMov PRIMARY KEY (CodigoDoProduto, Sequencia)
);

CREATE TABLE LOCALIZACAOTIPO (
    TipoDeLocalizacao VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_LOCALIZACAOTIPO PRIMARY KEY (TipoDeLocalizacao)
);

CREATE TABLE LOCALIZACAO (
    Filial VARCHAR(2) NOT NULL,
    CodigoDeLocalizacao VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    AreaDeColeta VARCHAR(3),
    OrdemDeColeta CHAR(6),
    Ordem VARCHAR(10),
    Ativo CHAR(3),
    EntradaPadrao VARCHAR(3),
    OrdemABC VARCHAR(6),
    CONSTRAINT PK_LOCALIZACAO PRIMARY KEY (Filial, CodigoDeLocalizacao)
);
CREATE INDEX IX_LOCALIZACAO_Descricao ON LOCALIZACAO (Filial, Descricao);

CREATE TABLE LOCALIZACAOITEM (
    Filial VARCHAR(2) NOT NULL,
    CodigoDeLocalizacao VARCHAR(6) NOT NULL,
    TipoDeLocalizacao VARCHAR(6) NOT NULL,
    Conteudo VARCHAR(60),
    CONSTRAINT PK_LOCALIZACAOITEM PRIMARY KEY (Filial, CodigoDeLocalizacao, TipoDeLocalizacao)
);

CREATE TABLE SistemaWeb (
    CodigoDoSistema VARCHAR(6) NOT NULL,
    NomeDoSistema VARCHAR(50),
    CONSTRAINT PK_SistemaWeb PRIMARY KEY (CodigoDoSistema)
);

CREATE TABLE ClienteUsuarioMenu (
    CodigoDoMenu CHAR(6) NOT NULL,
    CodigoDoSistema VARCHAR(6),
    Descricao VARCHAR(255),
    ContextoMenu VARCHAR(255),
    Modulo VARCHAR(50),
    Ativo VARCHAR(3),
    CONSTRAINT PK_ClienteUsuarioMenu PRIMARY KEY (CodigoDoMenu)
);

-- Senha is a credential column: a salted hash written only by GravaSenhaDoUsuarioWeb.
CREATE TABLE ClienteUsuario (
    Cnpj CHAR(20) NOT NULL,
    CodigoDoUsuario CHAR(6) NOT NULL,
    Nome VARCHAR(50),
    Usuario VARCHAR(50),
    Senha VARCHAR(200),
    Ativo VARCHAR(3),
    Master VARCHAR(3),
    CONSTRAINT PK_ClienteUsuario PRIMARY KEY (Cnpj, CodigoDoUsuario)
);

CREATE TABLE ClienteUsuarioAcesso (
    Cnpj CHAR(20) NOT NULL,
    CodigoDoUsuario CHAR(6) NOT NULL,
    CodigoDoMenu CHAR(6) NOT NULL,
    Descicao VARCHAR(255),
    CONSTRAINT PK_ClienteUsuarioAcesso PRIMARY KEY (Cnpj, CodigoDoUsuario, CodigoDoMenu)
);

CREATE TABLE ClienteUsuarioResponsavel (
    Cnpj CHAR(20) NOT NULL,
    CodigoDoUsuario CHAR(6) NOT NULL,
    CodigoDoResponsavel CHAR(6) NOT NULL,
    CONSTRAINT PK_ClienteUsuarioResponsavel PRIMARY KEY (Cnpj, CodigoDoUsuario, CodigoDoResponsavel)
);

ALTER TABLE UNIDADEMEDIDA ADD COLUMN Tipo VARCHAR(10);
