-- Fleet: drivers and owners, vehicles with their history, vehicle types and makes, check lists
-- and vehicle inspections, and the stock of check-list products per branch.

CREATE TABLE MotoristaProprietario (
    CnpjCpf VARCHAR(20) NOT NULL,
    ProprietarioMotoristaAmbos VARCHAR(15),
    Cadastro DATETIME,
    Nome VARCHAR(60),
    TipoDeEndereco VARCHAR(26),
    Endereco VARCHAR(60),
    Numero VARCHAR(40),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep CHAR(9),
    Telefone VARCHAR(60),
    Celular VARCHAR(60),
    Fone1 VARCHAR(60),
    Fone2 VARCHAR(60),
    Nextel VARCHAR(20),
    Cnh VARCHAR(60),
    CnhCategoria VARCHAR(5),
    ValidadeDaCnh DATETIME,
    CnhEmissao DATETIME,
    Ativo CHAR(3),
    Rg VARCHAR(30),
    RgOrgaoEmissor VARCHAR(10),
    RgUf CHAR(2),
    IE VARCHAR(25),
    Antt VARCHAR(20),
    PIS CHAR(20),
    Dependentes SMALLINT,
    DataNascimento DATETIME,
    Aposentado CHAR(3),
    ValorAposentadoria FLOAT,
    Acidente CHAR(3),
    AcidenteQuantidade SMALLINT,
    Assalto CHAR(3),
    AssaltoQuantidade SMALLINT,
    INSS VARCHAR(20),
    INSSRecolhe CHAR(3),
    SestSenatRecolhe CHAR(3),
    IRRFRecolhe CHAR(3),
    ISSRecolhe CHAR(3),
    SestSenatAliquota FLOAT,
    ISSAliquota FLOAT,
    ContaBanco CHAR(3),
    ContaAgencia CHAR(8),
    ContaNumero CHAR(15),
    ContaTipo CHAR(8),
    AceitaCreditoEmConta CHAR(3),
    ContaTitular VARCHAR(60),
    Agregado CHAR(3),
    FilialResponsavel CHAR(2),
    VencimentoDaLiberacao DATETIME,
    FiliacaoPai VARCHAR(60),
    FiliacaoMae VARCHAR(60),
    Foto BLOB,
    UltimaAlteracao DATETIME,
    Usuario CHAR(15),
    CONSTRAINT PK_MotoristaProprietario PRIMARY KEY (CnpjCpf)
);
CREATE INDEX IX_MotoristaProprietario_Nome ON MotoristaProprietario (Nome);

CREATE TABLE MotoristaObservacao (
    CnpjCpf VARCHAR(20) NOT NULL,
    Linha CHAR(5) NOT NULL,
    DataObservacao DATETIME,
    Observacao VARCHAR(80),
    CONSTRAINT PK_MotoristaObservacao PRIMARY KEY (CnpjCpf, Linha)
);

CREATE TABLE VeiculoTipo (
    Tipo VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_VeiculoTipo PRIMARY KEY (Tipo)
);

CREATE TABLE VeiculoMarca (
    Marca VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_VeiculoMarca PRIMARY KEY (Marca)
);

CREATE TABLE Veiculo (
    Placa VARCHAR(10) NOT NULL,
    Marca VARCHAR(3),
    Tipo VARCHAR(3),
    Proprietario VARCHAR(20),
    Motorista VARCHAR(20),
    Cadastro DATETIME,
    Ano VARCHAR(4),
    Cor VARCHAR(30),
    Certificado VARCHAR(30),
    Registro VARCHAR(30),
    Renavam VARCHAR(12),
    Chassi VARCHAR(60),
    Cidade VARCHAR(60),
    Uf VARCHAR(2),
    CapacidadeCubica FLOAT,
    VencimentoDocumento DATETIME,
    EntregaColeta VARCHAR(3),
    FilialEntregaColeta VARCHAR(2),
    VeiculoAtivo VARCHAR(3),
    TitularRPA VARCHAR(12),
    CategoriasDeCNHPermitidas VARCHAR(12),
    ProprioParticular VARCHAR(20),
    QuatidadeDeEixos INTEGER,
    SituacaoGeralDoVeiculo CHAR(10),
    FormaDeRecebimento CHAR(30),
    Rastreado VARCHAR(3),
    SenhaWap VARCHAR(20),
    SeguroMinimo FLOAT,
    FreteMinimo FLOAT,
    Disponivel VARCHAR(3),
    CapacidadeEmKg FLOAT,
    UltimaAlteracao DATETIME,
    Usuario CHAR(15),
    CONSTRAINT PK_Veiculo PRIMARY KEY (Placa)
);
CREATE INDEX IX_Veiculo_Motorista ON Veiculo (Motorista);
CREATE INDEX IX_Veiculo_Proprietario ON Veiculo (Proprietario);

-- LinhaDeObservacao is handed out by the server's numbering, so two workstations writing
-- at the same moment never collide.
CREATE TABLE VeiculoHistorico (
    Placa CHAR(10) NOT NULL,
    DataEHoraDaObs DATETIME,
    LinhaDeObservacao CHAR(6) NOT NULL,
    Motorista CHAR(20),
    Nome VARCHAR(60),
    Usuario CHAR(15),
    Observacao TEXT,
    CONSTRAINT PK_VeiculoHistorico PRIMARY KEY (Placa, LinhaDeObservacao)
);

CREATE TABLE CheckListCondicao (
    Condicao INTEGER NOT NULL,
    Descricao VARCHAR(30),
    CONSTRAINT PK_CheckListCondicao PRIMARY KEY (Condicao)
);

CREATE TABLE CheckListEquipamento (
    Equipamento INTEGER NOT NULL,
    Descricao VARCHAR(30),
    CONSTRAINT PK_CheckListEquipamento PRIMARY KEY (Equipamento)
);

CREATE TABLE CheckListProduto (
    CodigoDoProduto VARCHAR(6) NOT NULL,
    Descricao VARCHAR(50),
    Valor FLOAT,
    CONSTRAINT PK_CheckListProduto PRIMARY KEY (CodigoDoProduto)
);

CREATE TABLE CheckList (
    Filial VARCHAR(2) NOT NULL,
    Codigo INTEGER NOT NULL,
    Descricao VARCHAR(30),
    CONSTRAINT PK_CheckList PRIMARY KEY (Filial, Codigo)
);

CREATE TABLE CheckListItemCondicao (
    Filial VARCHAR(2) NOT NULL,
    Codigo INTEGER NOT NULL,
    Condicao INTEGER NOT NULL,
    Descricao VARCHAR(30),
    Reprova VARCHAR(3),
    CONSTRAINT PK_CheckListItemCondicao PRIMARY KEY (Filial, Codigo, Condicao)
);

CREATE TABLE CheckListItemEquipamento (
    Filial VARCHAR(2) NOT NULL,
    Codigo INTEGER NOT NULL,
    Equipamento INTEGER NOT NULL,
    CONSTRAINT PK_CheckListItemEquipamento PRIMARY KEY (Filial, Codigo, Equipamento)
);

CREATE TABLE CheckListKitProduto (
    Filial VARCHAR(2) NOT NULL,
    Codigo INTEGER NOT NULL,
    CodigoDoProduto VARCHAR(6) NOT NULL,
    CONSTRAINT PK_CheckListKitProduto PRIMARY KEY (Filial, Codigo, CodigoDoProduto)
);

CREATE TABLE VeiculoCheckList (
    Placa CHAR(10) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Codigo INTEGER,
    CONSTRAINT PK_VeiculoCheckList PRIMARY KEY (Placa, Filial)
);

CREATE TABLE VeiculoAvaliacao (
    Filial VARCHAR(2) NOT NULL,
    Placa VARCHAR(10) NOT NULL,
    Data DATETIME NOT NULL,
    NumeroDaViagem VARCHAR(8),
    Situacao VARCHAR(10),
    CONSTRAINT PK_VeiculoAvaliacao PRIMARY KEY (Filial, Placa, Data)
);

CREATE TABLE VeiculoAvaliacaoCondicao (
    Placa VARCHAR(10) NOT NULL,
    Filial VARCHAR(2) NOT NULL,
    Data DATETIME NOT NULL,
    Condicao VARCHAR(30) NOT NULL,
    Avaliacao VARCHAR(10),
    Reprova VARCHAR(3),
    Observacao VARCHAR(100),
    CONSTRAINT PK_VeiculoAvaliacaoCondicao PRIMARY KEY (Filial, Placa, Data, Condicao)
);

-- Balances are written only by the stock-movement method, in one transaction with the
-- movement row that explains them.
CREATE TABLE CHECKLISTPRODUTOESTOQUE (
    Filial VARCHAR(2) NOT NULL,
    CodigoDoProduto VARCHAR(6) NOT NULL,
    Saldo FLOAT,
    CONSTRAINT PK_CHECKLISTPRODUTOESTOQUE PRIMARY KEY (Filial, CodigoDoProduto)
);

CREATE TABLE CHECKLISTPRODUTOMOVIMENTO (
    Movimento INTEGER NOT NULL,
    CodigoDoProduto VARCHAR(6) NOT NULL,
    FilialOrigem VARCHAR(2),
    FilialDestino VARCHAR(2),
    Quantidade FLOAT,
    Referente VARCHAR(100),
    DataHora DATETIME,
    Usuario CHAR(15),
    CONSTRAINT PK_CHECKLISTPRODUTOMOVIMENTO PRIMARY KEY (Movimento)
);

-- The generic vehicle type that every installation has; "001" stays reserved, so new type
-- codes start at "002".
INSERT INTO VeiculoTipo (Tipo, Descricao) SELECT '000', 'GENERICO' WHERE NOT EXISTS (SELECT 1 FROM VeiculoTipo WHERE Tipo = '000');
INSERT INTO Numeracao (Nome, Ultimo) SELECT 'VeiculoTipo', 1 WHERE NOT EXISTS (SELECT 1 FROM Numeracao WHERE Nome = 'VeiculoTipo');
