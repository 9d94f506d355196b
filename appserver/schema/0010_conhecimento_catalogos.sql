-- The catalogues bills of lading refer to: nature of the goods and kind of packaging. The
-- freight tables and the billing lists read the products before the registers exist.
CREATE TABLE IF NOT EXISTS ConhecimentoProduto (
    CodigoDoProduto CHAR(5) NOT NULL,
    Descricao VARCHAR(50),
    CONSTRAINT PK_ConhecimentoProduto PRIMARY KEY (CodigoDoProduto)
);

CREATE TABLE IF NOT EXISTS ConhecimentoEmbalagem (
    CodigoDaEmbalagem CHAR(5) NOT NULL,
    Descricao VARCHAR(50),
    CONSTRAINT PK_ConhecimentoEmbalagem PRIMARY KEY (CodigoDaEmbalagem)
);
