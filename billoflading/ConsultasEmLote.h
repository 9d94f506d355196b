#pragma once
// The named SQL of the bulk changes of bills (CNPJ replacement, grouping, courtesy freight) and
// of the product and packaging registers, screens and server alike, in the dialect both back
// ends share.

namespace cv::billoflading {

inline constexpr auto ProviderConhecimentoProduto = "DataSetProvider_ConhecimentoProduto";
inline constexpr auto ProviderConhecimentoEmbalagem = "DataSetProvider_ConhecimentoEmbalagem";
inline constexpr auto ProviderAlteraServico = "DataSetProvider_AlteraServico";

// The block a courtesy freight takes in the billing queue, and its description.
inline constexpr auto BloqueioFreteCortesia = "010";

namespace emlote {

inline constexpr auto Filiais = "select Filial, Sigla from Filial where Filial <> 'FR' ";
inline constexpr auto Cliente = "select cnpj, razaosocial from cliente where cnpj = :cnpj";

// The bills a replacement reaches; the screen appends the roles' condition and ")".
inline constexpr auto ConhecimentosDoCnpj =
    "select   cnh.filiallancamento, cnh.seriedoconhecimento, cnh.conhecimento,   cnh.cnpjremetente, "
    "cnh.cnpjdestinatario, cnh.cnpjconsignatario,   remet.razaosocial nomeremetente,   dest.razaosocial nomedestinatario,   "
    "consig.razaosocial nomeconsignatario from   conhecimento cnh left join cliente remet on   "
    "(remet.cnpj=cnh.cnpjremetente) left join cliente dest on   (dest.cnpj=cnh.cnpjdestinatario) left join cliente consig on   "
    "(consig.cnpj=cnh.cnpjconsignatario) left join contareceberconhecimento crc on   "
    "(crc.filiallancamento=cnh.filiallancamento and crc.controle=cnh.controle and COALESCE(crc.Situacao, 'FATURADO')='FATURADO') where     (cnh.filiallancamento=:filial) and "
    "(cnh.datadeemissao between :dataini and :datafim) and (cnh.situacaodaimpressaodoctrc<>'CANCELADO') and "
    "(cnh.situacaodocalculodofrete='FRETE CALCULADO') and (crc.filiallancamento is null) and (";

// What a replacement may change, with %1 the role's bill column: active, calculated and not
// invoiced bills of the branch and period that hold the old client in the role.
inline constexpr auto CondicaoDaSubstituicao =
    "cnh.FilialLancamento=:filial and cnh.DataDeEmissao between :dataini and :datafim and cnh.%1=:cnpjanterior "
    "and cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO' and cnh.SituacaoDoCalculoDoFrete='FRETE CALCULADO' "
    "and not exists (select 1 from ContaReceberConhecimento crc where crc.FilialLancamento=cnh.FilialLancamento "
    "and crc.Controle=cnh.Controle and COALESCE(crc.Situacao, 'FATURADO')='FATURADO')";
inline constexpr auto ChavesDaSubstituicao = "select cnh.FilialLancamento, cnh.Controle from CONHECIMENTO cnh where %1";
// %1 the invoice column, %2 the condition.
inline constexpr auto SubstituiNasNotas =
    "update ConhecimentoNotaFiscal set %1=:cnpjnovo where exists (select 1 from CONHECIMENTO cnh where "
    "cnh.FilialLancamento=ConhecimentoNotaFiscal.FilialLancamento and cnh.Controle=ConhecimentoNotaFiscal.Controle and %2)";
// %1 the role's bill column, %2 the condition. SET reads the row as it was, so the payer is
// compared with the old client.
inline constexpr auto SubstituiNosConhecimentos =
    "update CONHECIMENTO set CnpjResponsavelPeloFrete=(case when CnpjResponsavelPeloFrete=%1 then :cnpjnovo else "
    "CnpjResponsavelPeloFrete end), %1=:cnpjnovo where exists (select 1 from CONHECIMENTO cnh where "
    "cnh.FilialLancamento=CONHECIMENTO.FilialLancamento and cnh.Controle=CONHECIMENTO.Controle and %2)";

// Grouping.
inline constexpr auto Servicos = "Select Servico,Descricao from ConhecimentoServico where Servico<>:P0";
inline constexpr auto ServicoValido = "Select Servico, Descricao from CONHECIMENTOSERVICO where Servico=:P0 and Servico<>:P2";
inline constexpr auto AAgrupar =
    "Select C.FilialLancamento,C.Controle,C.CnpjRemetente, C.CnpjResponsavelPeloFrete,Cli.RazaoSocial,"
    "Cli.DesmembraFaturPorCidade, C.Volumes,C.Peso,C.ValorDaNota,C.FreteTotal,C.Servico, CS.Descricao,'SIM' as Checado, "
    "C.DataDeCadastro, C.SerieDoConhecimento from Conhecimento C, Cliente Cli, ConhecimentoServico CS where "
    "C.CnpjResponsavelPeloFrete=Cli.Cnpj and C.Servico=CS.Servico and FilialLancamento=:P0 and "
    "SituacaoDaImpressaoDoCtrc=:P1 and DataDeCadastro>=:P2 and DataDeCadastro<=:P3 and SerieDoConhecimento=:P4"
    " and C.Servico=:P5  Order By Cli.RazaoSocial, C.Servico";
inline constexpr auto NotasDoAgrupamento =
    "Select C.DataDeCadastro,CNF.NotaFiscal,CNF.SerieDaNota,CNF.Servico,CNF.Volumes,CNF.Peso,CNF.ValorDaNota, CD.Cnpj, "
    "CD.RazaoSocial,CD.Cidade,CD.Uf, CD.Cep from CONHECIMENTONOTAFISCAL CNF, CONHECIMENTO C, CLIENTE CD where "
    "C.CnpjDestinatario=CD.Cnpj and CNF.FilialLancamento=C.FilialLancamento and CNF.Controle=C.Controle and "
    "C.FilialLancamento=:P0 and C.Controle=:P1";
// The bills the server groups: those the screen lists, with what the new bill adds up and the
// city the payer may split by (the delivery address first, else the recipient's).
inline constexpr auto ParaAgrupar =
    "Select C.FilialLancamento, C.Controle, C.CnpjResponsavelPeloFrete, C.CnpjRemetente, C.CnpjDestinatario, "
    "Cli.DesmembraFaturPorCidade, COALESCE(CLE.Cidade, D.Cidade, '') || '/' || COALESCE(CLE.Uf, D.Uf, '') CidadeDestino "
    "from CONHECIMENTO C inner join CLIENTE Cli on (Cli.Cnpj=C.CnpjResponsavelPeloFrete) "
    "inner join CONHECIMENTOSERVICO CS on (CS.Servico=C.Servico) "
    "left join CLIENTE D on (D.Cnpj=C.CnpjDestinatario) "
    "left join ConhecimentoLocalDeEntrega CLE on (CLE.FilialLancamento=C.FilialLancamento and CLE.Controle=C.Controle) "
    "where C.FilialLancamento=:Filial and C.SituacaoDaImpressaoDoCtrc='AGUARDANDO AGRUPAR' and C.DataDeCadastro>=:Inicio "
    "and C.DataDeCadastro<:Fim and C.SerieDoConhecimento=:Serie and C.Servico=:Servico "
    "Order By Cli.RazaoSocial, C.Controle";
inline constexpr auto MarcaAgrupado =
    "update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='CTRC AGRUPADO' where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle and SituacaoDaImpressaoDoCtrc='AGUARDANDO AGRUPAR'";
inline constexpr auto InsereGrupo =
    "insert into ConhecimentoGrupo (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo, CnpjDestinatario) "
    "values (:FilialLancamento, :Controle, :FilialLancamentoAntigo, :ControleAntigo, :CnpjDestinatario)";
inline constexpr auto CopiaNotas =
    "insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
    "ValorDaNota, Unidades, QuantidadeDePalete, OrdemDeCompraAlternativo, MinutaGerada, PedidoDeCompra, DANFE, "
    "CnpjDestinatario) select :FilialLancamento, :Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
    "ValorDaNota, Unidades, QuantidadeDePalete, OrdemDeCompraAlternativo, MinutaGerada, PedidoDeCompra, DANFE, "
    "CnpjDestinatario from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamentoAntigo and "
    "Controle=:ControleAntigo";
inline constexpr auto ObservacoesAntigas =
    "select Observacao from ConhecimentoObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "order by Linha";
inline constexpr auto InsereObservacao =
    "insert into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) values (:FilialLancamento, "
    ":Controle, :Linha, :Observacao)";
inline constexpr auto AlteraServico =
    "update CONHECIMENTO set Servico=:Servico where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "SituacaoDaImpressaoDoCtrc='AGUARDANDO AGRUPAR'";
inline constexpr auto AcertaSerie =
    "UpDate CONHECIMENTONOTAFISCAL set SerieDaNota=:P0 where FilialLancamento=:P1 and Controle=:P2";
inline constexpr auto TemSerieUni =
    "select count(*) from CONHECIMENTONOTAFISCAL where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "SerieDaNota='UNI'";

// Courtesy freight: bills not cancelled, not invoiced, in the billing queue under another block,
// whose freight rounds to R$ 0.09 or less.
inline constexpr auto FretesCortesia =
    "select C.FilialLancamento, C.Controle from CONHECIMENTO C inner join ConhecimentoAFaturar CAF on "
    "(CAF.FilialLancamento=C.FilialLancamento and CAF.Controle=C.Controle) where "
    "COALESCE(C.SituacaoDaImpressaoDoCtrc, '')<>'CANCELADO' and C.FreteTotal is not null and C.FreteTotal<:Limite and "
    "COALESCE(CAF.CodigoDeBloqueio, '')<>:Bloqueio and not exists (select 1 from ContaReceberConhecimento CRC where "
    "CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle and COALESCE(CRC.Situacao, 'FATURADO')='FATURADO') order by C.FilialLancamento, C.Controle";
inline constexpr auto BloqueiaCortesia =
    "update ConhecimentoAFaturar set CodigoDeBloqueio=:Bloqueio where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";

// The registers.
inline constexpr auto Produtos = "Select * From ConhecimentoProduto";
inline constexpr auto Embalagens = "Select * From ConhecimentoEmbalagem";

} // namespace emlote
} // namespace cv::billoflading
