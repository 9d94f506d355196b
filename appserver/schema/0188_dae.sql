-- The revenue codes a state collection document is paid under, six digits with leading zeros.
CREATE TABLE IF NOT EXISTS CodigoDaReceita (
    CodigoDaReceita CHAR(6) NOT NULL,
    Descricao VARCHAR(50),
    CONSTRAINT PK_CodigoDaReceita PRIMARY KEY (CodigoDaReceita)
);

-- The state collection documents (DAE) that pay a CT-e's ICMS: numbered per branch by the
-- server; their state and payment date only the server's methods write.
CREATE TABLE IF NOT EXISTS DocArrecadacaoEstadual (
    Filial CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    FilialLancamento CHAR(2),
    Controle CHAR(12),
    CodigoDaReceita CHAR(6),
    Emissao DATETIME,
    ValorDaDAE FLOAT,
    InformacaoComplementar VARCHAR(100),
    IdentificacaoDaDAE VARCHAR(60),
    InstituicaoDepagamento VARCHAR(100),
    DataDepagto DATETIME,
    Situacao VARCHAR(30),
    CONSTRAINT PK_DocArrecadacaoEstadual PRIMARY KEY (Filial, Lancamento)
);
CREATE INDEX IF NOT EXISTS IX_DocArrecadacaoEstadual_CTe ON DocArrecadacaoEstadual (FilialLancamento, Controle);
CREATE INDEX IF NOT EXISTS IX_DocArrecadacaoEstadual_Emissao ON DocArrecadacaoEstadual (Emissao);
CREATE INDEX IF NOT EXISTS IX_DocArrecadacaoEstadual_Pagto ON DocArrecadacaoEstadual (DataDepagto);
