-- The store brands with their logos and the campaign tables completed: the campaign's own
-- columns (its states written only by the sales server), the brand rows with the logo copied
-- when the brand is chosen, the materials of each store and the materials received for a
-- campaign. Keys and widths of the older tables are kept.
ALTER TABLE Bandeira ADD COLUMN Logo BLOB;

ALTER TABLE CampanhaVRK ADD COLUMN Cnpj CHAR(20);
ALTER TABLE CampanhaVRK ADD COLUMN Observacao TEXT;
ALTER TABLE CampanhaVRK ADD COLUMN DataDeEmissao DATETIME;
ALTER TABLE CampanhaVRK ADD COLUMN ValorDaCampanha FLOAT;
ALTER TABLE CampanhaVRK ADD COLUMN SituacaoDaCampanha VARCHAR(30);
ALTER TABLE CampanhaVRK ADD COLUMN Avulso CHAR(3);
ALTER TABLE CampanhaVRK ADD COLUMN CampanhaLiberada CHAR(3);
ALTER TABLE CampanhaVRK ADD COLUMN Senha CHAR(10);
ALTER TABLE CampanhaVRK ADD COLUMN NFGerada CHAR(3);
ALTER TABLE CampanhaVRK ADD COLUMN Carona CHAR(3);
ALTER TABLE CampanhaVRK ADD COLUMN CampanhaCarona CHAR(10);
ALTER TABLE CampanhaVRK ADD COLUMN TipoDeCampanha CHAR(15);
ALTER TABLE CampanhaVRK ADD COLUMN Usuario CHAR(15);
ALTER TABLE CampanhaVRK ADD COLUMN UsuarioImp CHAR(15);
-- the searches by period and the open campaigns
CREATE INDEX IX_CampanhaVRK_Emissao ON CampanhaVRK (DataDeEmissao);
CREATE INDEX IX_CampanhaVRK_Abertas ON CampanhaVRK (CampanhaLiberada, Avulso);

ALTER TABLE CampanhaBandeira ADD COLUMN Logo BLOB;

CREATE TABLE CampanhaProdutos (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(10) NOT NULL,
    CodigoDaBandeira CHAR(5) NOT NULL,
    CnpjDestinatario CHAR(20) NOT NULL,
    Sequencia CHAR(4) NOT NULL,
    CodigoDoProduto CHAR(6) NOT NULL,
    Quantidade FLOAT,
    CONSTRAINT PK_CampanhaProdutos PRIMARY KEY (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto)
);
-- the release adds up a campaign's materials; the brand change moves a campaign's rows
CREATE INDEX IX_CampanhaProdutos_Produto ON CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDoProduto);

CREATE TABLE CampanhaProdutosRecebido (
    Filial CHAR(2) NOT NULL,
    CodigoDaCampanha CHAR(10) NOT NULL,
    CodigoDoProduto CHAR(6) NOT NULL,
    QuantidadeRecebida FLOAT,
    Saldo FLOAT,
    CONSTRAINT PK_CampanhaProdutosRecebido PRIMARY KEY (Filial, CodigoDaCampanha, CodigoDoProduto)
);
