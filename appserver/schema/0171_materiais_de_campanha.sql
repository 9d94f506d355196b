-- The campaign materials a branch keeps in stock for the shippers' promotions: the material
-- register completed, the supplier entries with their items and the movements that follow each
-- balance. Balances, entry states and movements are written only by the sales server's providers
-- and methods (sales/server), which number them and stamp the branch and the user.
ALTER TABLE ProdutoVRK ADD COLUMN ValorUnitario FLOAT;
ALTER TABLE ProdutoVRK ADD COLUMN Saldo FLOAT;
ALTER TABLE ProdutoVRK ADD COLUMN Unidade VARCHAR(20);
ALTER TABLE ProdutoVRK ADD COLUMN Ipi FLOAT;
ALTER TABLE ProdutoVRK ADD COLUMN Icms FLOAT;
ALTER TABLE ProdutoVRK ADD COLUMN Localizacao CHAR(30);
ALTER TABLE ProdutoVRK ADD COLUMN NCM CHAR(8);

CREATE TABLE EntradaVRK (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Cnpj CHAR(20),
    NotaFiscal CHAR(8),
    DataDeEntrada DATETIME,
    Situacao VARCHAR(30),
    Observacao TEXT,
    CONSTRAINT PK_EntradaVRK PRIMARY KEY (FilialLancamento, Controle)
);
-- the searches: waiting entries of a branch, an invoice number, a period
CREATE INDEX IX_EntradaVRK_Situacao ON EntradaVRK (FilialLancamento, Situacao);
CREATE INDEX IX_EntradaVRK_NotaFiscal ON EntradaVRK (FilialLancamento, NotaFiscal);

CREATE TABLE EntradaVRKItem (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Item CHAR(3) NOT NULL,
    Filial CHAR(2),
    CodigoDoProduto CHAR(6),
    DescricaoDoProduto VARCHAR(60),
    Quantidade FLOAT,
    CONSTRAINT PK_EntradaVRKItem PRIMARY KEY (FilialLancamento, Controle, Item),
    CONSTRAINT FK_EntradaVRKItem FOREIGN KEY (FilialLancamento, Controle) REFERENCES EntradaVRK (FilialLancamento, Controle)
);

CREATE TABLE MovimentoDeMateriaisVRK (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Cnpj CHAR(20),
    TipoDeMovimento VARCHAR(20),
    DataDeEntrada DATETIME,
    DataDoMovimento DATETIME,
    Filial CHAR(2),
    CodigoDoProduto CHAR(6),
    Entrada FLOAT,
    Saida FLOAT,
    Saldo FLOAT,
    FilialControle CHAR(2),
    ControleControle CHAR(12),
    Observacao CHAR(100),
    Usuario CHAR(15),
    CONSTRAINT PK_MovimentoDeMateriaisVRK PRIMARY KEY (FilialLancamento, Controle)
);
-- the movement report reads a period of every branch
CREATE INDEX IX_MovimentoDeMateriaisVRK_Data ON MovimentoDeMateriaisVRK (DataDoMovimento);
CREATE INDEX IX_MovimentoDeMateriaisVRK_Produto ON MovimentoDeMateriaisVRK (Filial, CodigoDoProduto);
