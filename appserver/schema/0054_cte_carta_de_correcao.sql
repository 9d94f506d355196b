-- CT-e correction letters: the letters of a CT-e ("001" upward, numbered by the server), their
-- corrected fields (numbered within the letter) and the fields of the CT-e layout a letter may
-- correct. The code SEFAZ gave a letter and the event XML are written only by the server, with
-- the registered event as proof.

CREATE TABLE ConhecimentoCartaDeCorrecao (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Lote VARCHAR(3) NOT NULL,
    DataCadastro DATETIME NOT NULL,
    CodigoDoErroCCe VARCHAR(3) NOT NULL,
    XMLCCe TEXT,
    CONSTRAINT PK_ConhecimentoCartaDeCorrecao PRIMARY KEY (FilialLancamento, Controle, Lote)
);

CREATE TABLE ConhecimentoCartaDeCorrecaoItens (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Lote VARCHAR(3) NOT NULL,
    OrdemDeAlteracao VARCHAR(3) NOT NULL,
    Codigo VARCHAR(4) NOT NULL,
    NovoValor VARCHAR(200) NOT NULL,
    Descricao VARCHAR(200),
    CONSTRAINT PK_ConhecimentoCartaDeCorrecaoItens PRIMARY KEY (FilialLancamento, Controle, Lote, OrdemDeAlteracao)
);

-- Group and field are the element names of the CT-e 2.00 layout (at most 20 characters each,
-- as the event allows): data that changes neither the tax, nor who takes part, nor the date.
CREATE TABLE CamposPermitidosCCe (
    Codigo VARCHAR(4) NOT NULL,
    Descricao VARCHAR(200),
    GrupoXMLCTe VARCHAR(200),
    CampoAlterado VARCHAR(200),
    Sped VARCHAR(10) NOT NULL,
    CONSTRAINT PK_CamposPermitidosCCe PRIMARY KEY (Codigo, Sped)
);

INSERT INTO CamposPermitidosCCe (Codigo, Descricao, GrupoXMLCTe, CampoAlterado, Sped) VALUES
    ('0001', 'Natureza da Operação', 'ide', 'natOp', 'CT-e'),
    ('0002', 'Município de Início da Prestação', 'ide', 'xMunIni', 'CT-e'),
    ('0003', 'Município de Término da Prestação', 'ide', 'xMunFim', 'CT-e'),
    ('0004', 'Característica Adicional do Transporte', 'compl', 'xCaracAd', 'CT-e'),
    ('0005', 'Característica Adicional do Serviço', 'compl', 'xCaracSer', 'CT-e'),
    ('0006', 'Funcionário Emissor do CT-e', 'compl', 'xEmi', 'CT-e'),
    ('0007', 'Município de Origem para Cálculo do Frete', 'compl', 'origCalc', 'CT-e'),
    ('0008', 'Município de Destino para Cálculo do Frete', 'compl', 'destCalc', 'CT-e'),
    ('0009', 'Observações Gerais', 'compl', 'xObs', 'CT-e'),
    ('0010', 'Telefone do Remetente', 'rem', 'fone', 'CT-e'),
    ('0011', 'E-mail do Remetente', 'rem', 'email', 'CT-e'),
    ('0012', 'Logradouro do Remetente', 'enderReme', 'xLgr', 'CT-e'),
    ('0013', 'Número do Endereço do Remetente', 'enderReme', 'nro', 'CT-e'),
    ('0014', 'Complemento do Endereço do Remetente', 'enderReme', 'xCpl', 'CT-e'),
    ('0015', 'Bairro do Remetente', 'enderReme', 'xBairro', 'CT-e'),
    ('0016', 'CEP do Remetente', 'enderReme', 'CEP', 'CT-e'),
    ('0017', 'Telefone do Destinatário', 'dest', 'fone', 'CT-e'),
    ('0018', 'E-mail do Destinatário', 'dest', 'email', 'CT-e'),
    ('0019', 'Logradouro do Destinatário', 'enderDest', 'xLgr', 'CT-e'),
    ('0020', 'Número do Endereço do Destinatário', 'enderDest', 'nro', 'CT-e'),
    ('0021', 'Complemento do Endereço do Destinatário', 'enderDest', 'xCpl', 'CT-e'),
    ('0022', 'Bairro do Destinatário', 'enderDest', 'xBairro', 'CT-e'),
    ('0023', 'CEP do Destinatário', 'enderDest', 'CEP', 'CT-e'),
    ('0024', 'Produto Predominante', 'infCarga', 'proPred', 'CT-e'),
    ('0025', 'Outras Características da Carga', 'infCarga', 'xOutCat', 'CT-e'),
    ('0026', 'Tipo da Medida da Carga', 'infQ', 'tpMed', 'CT-e');
