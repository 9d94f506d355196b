-- A correction letter a workstation reported, waiting for the server's own query to SEFAZ.
INSERT INTO SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Descricao, Categoria, ReEnvia) VALUES
    ('CON', 'CT-e', 'aguardando confirmação da SEFAZ', 'aguardando confirmação da SEFAZ', 'EM PROCESSAMENTO', 'NAO');
