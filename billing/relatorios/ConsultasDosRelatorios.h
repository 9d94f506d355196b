#pragma once
// The receivables reports' statements, each by name, in the common dialect of both engines. A
// report composes its text from a base and the conditions its criteria pick; every value is a
// parameter and every date a date parameter, so no server's date order changes what is read.

#include <utility>

namespace cv::billing::relatorios::consultas {

// --- open duplicatas -------------------------------------------------------------------------
inline constexpr auto DuplicatasAbertas =
    "Select CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Emissao, CR.Desconto, CR.SituacaoDaFatura, CB.Descricao, "
    "Dup.Ordem, Dup.Portador, Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo, Cli.RazaoSocial From CONTARECEBER CR, "
    "CONTARECEBERDUPLICATA Dup, CLIENTE Cli, CONTABANCARIA CB where Dup.SituacaoDaDuplicata=:Situacao and "
    "(CR.Empresa=Dup.Empresa and CR.Fatura=Dup.Fatura and CR.SerieDaFatura=Dup.SerieDaFatura) and (CR.Cnpj=Cli.Cnpj) and "
    "(Dup.Portador=CB.CodigoDaConta) ";
inline constexpr auto AbertasAteOVencimento = " and Dup.Vencimento<=:VencimentoAte ";
inline constexpr auto AbertasNoPeriodo = " and Dup.Vencimento>=:VencimentoDe and Dup.Vencimento<=:VencimentoAte ";
inline constexpr auto AbertasDoPortador = " and CB.CodigoDaConta=:Portador ";
inline constexpr auto AbertasSemCanceladas = " and CR.SituacaoDaFatura<>:Cancelada ";
inline constexpr auto AbertasDoCliente = " and CR.Cnpj=:Cnpj ";
// the Parts' orders, then the duplicata's key, so ties read the same on both engines
inline constexpr auto AbertasPorVencimento = " Order By Dup.Vencimento, Cli.RazaoSocial, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
inline constexpr auto AbertasPorPortador =
    " Order By Dup.Portador, Dup.Vencimento, Cli.RazaoSocial, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
inline constexpr auto AbertasPorCliente = " Order By Cli.RazaoSocial, CR.Cnpj, Dup.Vencimento, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
inline constexpr auto AbertasDoClientePorVencimento = " Order By Dup.Vencimento, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
inline constexpr auto ContatoDoCliente = "Select Contato From CLIENTECONTATO where Cnpj=:P0 Order By TipoDeContato, Contato";
inline constexpr auto EnderecoDoCliente =
    " Select TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cnpj, RazaoSocial  From CLIENTE Where Cnpj=:P0";
inline constexpr auto Portadores = "Select CodigoDaConta,Descricao From CONTABANCARIA Order By CodigoDaConta";

// --- received duplicatas -----------------------------------------------------------------------
// The sum of one invoice's credits of some codes that were not reversed; null when it has none.
// `junta` narrows the entries to those of the chosen bearer's duplicatas.
#define CV_SOMA_DA_FATURA(codigos, junta)                                                                                     \
    "(Select Sum(X.Credito) From CONTARECEBERDUPLICATACC X" junta " where X.Empresa=CRDCC.Empresa and X.Fatura=CRDCC.Fatura " \
    "and X.SerieDaFatura=CRDCC.SerieDaFatura and X.Estornado='NAO' and X.CodigoDeLancamento in (" codigos "))"
#define CV_DO_PORTADOR                                                                                                        \
    " join CONTARECEBERDUPLICATA XD on (XD.Empresa=X.Empresa and XD.Fatura=X.Fatura and XD.SerieDaFatura=X.SerieDaFatura and " \
    "XD.Ordem=X.Ordem and XD.Portador=:Portador)"
#define CV_JUNCOES_DO_RECEBIMENTO                                                                                             \
    "(CRDCC.Empresa=CRD.Empresa and CRDCC.Fatura=CRD.Fatura and CRDCC.SerieDaFatura=CRD.SerieDaFatura and CRDCC.Ordem=CRD.Ordem) " \
    "and (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) and (CR.Cnpj=C.Cnpj) and "   \
    "CRDCC.Estornado=:Estornado and CRDCC.DataDoProcessamento>=:Inicio and CRDCC.DataDoProcessamento<=:Fim and "              \
    "CRD.SituacaoDaDuplicata=:Situacao "
inline constexpr auto DuplicatasRecebidas =
    "Select Distinct CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRD.ValorDaDuplicata, CRD.Saldo, "
    "CRD.Vencimento, CRD.Liquidacao, C.Cnpj, C.RazaoSocial, CRTL.Descricao, " CV_SOMA_DA_FATURA("'002','006','008'", "")
    " as Descontos, " CV_SOMA_DA_FATURA("'003','004'", "") " as Acrescimos, " CV_SOMA_DA_FATURA("'005','007'", "")
    " as Recebimentos From CONTARECEBERDUPLICATACC CRDCC, CONTARECEBERDUPLICATA CRD, CONTARECEBER CR, CLIENTE C, "
    "CONTARECEBERTIPODELANCAMENTO CRTL where " CV_JUNCOES_DO_RECEBIMENTO
    "and (CRDCC.CodigoDeLancamento=CRTL.CodigoDoLancamento) and CRD.ValorDaDuplicata<>CRD.Saldo and CRDCC.Credito is not null "
    "and CRTL.Descricao=:Liquidada ";
inline constexpr auto RecebidasDoCliente = " and CR.Cnpj=:Cnpj ";
inline constexpr auto RecebidasPorFatura = " Order By CRDCC.Fatura, CRDCC.Empresa, CRDCC.SerieDaFatura, CRDCC.Ordem";
// not distinct: a duplicata with two settlement entries in the period is listed twice
#define CV_RECEBIDAS_POR_PORTADOR(junta)                                                                                     \
    "Select CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.OrdemDeLancamento, CRD.ValorDaDuplicata, " \
    "C.Cnpj, C.RazaoSocial, CB.Descricao as DescricaoPortador, " CV_SOMA_DA_FATURA("'002','006','008'", "")               \
    " as Descontos, " CV_SOMA_DA_FATURA("'003','004'", junta) " as Acrescimos, " CV_SOMA_DA_FATURA("'005','007'", junta)  \
    " as Recebimentos From CONTARECEBERDUPLICATACC CRDCC, CONTARECEBERDUPLICATA CRD, CONTARECEBER CR, CLIENTE C, "         \
    "CONTABANCARIA CB where " CV_JUNCOES_DO_RECEBIMENTO "and CB.CodigoDaConta=CRD.Portador and CRDCC.CodigoDeLancamento=:Liquidacao "
inline constexpr auto RecebidasPorPortador = CV_RECEBIDAS_POR_PORTADOR("");
inline constexpr auto RecebidasDeUmPortador = CV_RECEBIDAS_POR_PORTADOR(CV_DO_PORTADOR) "and CB.CodigoDaConta=:Portador ";
inline constexpr auto RecebidasPorPortadorOrdem =
    " Order By CB.Descricao, C.RazaoSocial, CRDCC.Fatura, CRDCC.Empresa, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.OrdemDeLancamento";
#undef CV_RECEBIDAS_POR_PORTADOR
#undef CV_JUNCOES_DO_RECEBIMENTO
#undef CV_DO_PORTADOR
#undef CV_SOMA_DA_FATURA

// --- issued invoices -------------------------------------------------------------------------
inline constexpr auto FaturasEmitidas =
    "Select CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Emissao, CR.Desconto, CR.SituacaoDaFatura, CB.Descricao, "
    "Dup.Ordem, Dup.Portador, Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo, Cli.RazaoSocial From CONTARECEBER CR, "
    "CONTARECEBERDUPLICATA Dup, CLIENTE Cli, CONTABANCARIA CB where (CR.Emissao >=:Inicio and CR.Emissao <=:Fim) and "
    "(CR.Empresa=Dup.Empresa and CR.Fatura=Dup.Fatura and CR.SerieDaFatura=Dup.SerieDaFatura) and (CR.Cnpj=Cli.Cnpj) and "
    "(Dup.Portador=CB.CodigoDaConta) ";
inline constexpr auto EmitidasDoPortador = " and (Dup.Portador=:Portador) ";
inline constexpr auto EmitidasDaFilial = " and (CB.Filial=:Filial) ";
inline constexpr auto EmitidasOrdem = " Order By CR.Fatura, Cli.RazaoSocial, CR.Empresa, CR.SerieDaFatura, Dup.Ordem";
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL Order By Filial";

// --- invoices by issue date and the billing summary by bearer ---------------------------------
inline constexpr auto FaturasPorEmissao =
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Cnpj,CR.Emissao,C.RazaoSocial,CRD.Vencimento,CRD.Liquidacao,"
    "CRD.ValorDaDuplicata,CRD.Desconto,CRD.Acrescimo,CB.Descricao,CRD.SituacaoDaDuplicata,CB.CodigoDaConta from ContaReceber CR "
    "left join Cliente C on (CR.Cnpj=C.Cnpj) left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and "
    "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) left join ContaBancaria CB on (CRD.Portador=CB.CodigoDaConta) "
    "where CR.Emissao>=:Inicio and CR.Emissao<=:Fim and CR.SituacaoDaFatura<>:SituacaoDaFatura ";
// each order as chosen, then the duplicata's key; a missing bearer sorts first on both engines
inline constexpr auto EmissaoPorFatura = " Order by CR.Fatura, CR.Empresa, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto EmissaoPorSacado = " Order by C.RazaoSocial, CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto EmissaoPorPortador =
    " Order by COALESCE(CB.CodigoDaConta, ''), CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto EmissaoPorEmissao = " Order by CR.Emissao, CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto ResumoPorPortador =
    "Select CB.CodigoDaConta,CB.Descricao,Sum(CRD.ValorDaDuplicata) ValorFaturado from ContaReceber CR left join "
    "ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) "
    "left join ContaBancaria CB on (CB.CodigoDaConta=CRD.Portador)  where CR.Empresa=:Empresa and ";
inline constexpr auto ResumoPorEmissao = " CR.Emissao>=:Inicio and CR.Emissao<=:Fim ";
inline constexpr auto ResumoPorVencimento = " CRD.Vencimento>=:Inicio and CRD.Vencimento<=:Fim ";
inline constexpr auto ResumoPorLiquidacao = " CRD.Liquidacao>=:Inicio and CRD.Liquidacao<=:Fim ";
inline constexpr auto ResumoAgrupado = " group by CB.CodigoDaConta,CB.Descricao Order By COALESCE(CB.CodigoDaConta, '')";
inline constexpr auto Empresas = "Select Empresa,RazaoSocial from Empresa Order By Empresa";

// --- the client statement -------------------------------------------------------------------
inline constexpr auto DuplicatasDoExtrato =
    "Select CR.Empresa,CRD.Fatura, CRD.SerieDaFatura, CRD.Ordem, CR.Emissao, CRD.Vencimento, CRD.ValorDaDuplicata,CRD.Desconto,"
    "CRD.Saldo,CRD.Liquidacao,CRD.Banco,CRD.SituacaoDaDuplicata, CR.Refaturado,C.Cnpj, C.RazaoSocial, C.TipoDeEndereco, "
    "C.Endereco, C.Numero, C.Bairro, C.Cidade, C.Uf, C.Cep from ContaReceber CR Left join ContaReceberDuplicata CRD on "
    "(CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) left join CLIENTE C on "
    "(CR.Cnpj=C.Cnpj) where ";
// every entry of the statement's duplicatas at once, by duplicata and processing order
inline constexpr auto LancamentosDoExtrato =
    "Select CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.CodigoDeLancamento,CRDCC.DataDoProcessamento,"
    "CRDCC.DataDoLancamento,CRDCC.Debito,CRDCC.Credito,CRTL.Descricao from ContaReceberDuplicataCC CRDCC join "
    "ContaReceberTipoDeLancamento CRTL on (CRDCC.CodigoDeLancamento=CRTL.CodigoDoLancamento) join ContaReceberDuplicata CRD on "
    "(CRD.Empresa=CRDCC.Empresa and CRD.Fatura=CRDCC.Fatura and CRD.SerieDaFatura=CRDCC.SerieDaFatura and CRD.Ordem=CRDCC.Ordem) "
    "join ContaReceber CR on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) where ";
inline constexpr auto ExtratoDoProduto = " CRD.CodigoDoProduto like :CodigoDoProduto ";
inline constexpr auto ExtratoDoPeriodo = " and (CR.Emissao >=:Inicio and CR.Emissao <=:Fim) and ";
inline constexpr auto ExtratoDaBase = " (CR.Cnpj Like :Cnpj) and ";
inline constexpr auto ExtratoDoCnpj = " (CR.Cnpj = :Cnpj) and ";
inline constexpr auto ExtratoNaSituacao = "  CRD.SituacaoDaDuplicata=:SituacaoDaDuplicata ";
inline constexpr auto ExtratoSemCanceladas = " CRD.SituacaoDaDuplicata<>:SituacaoDaDuplicata";
inline constexpr auto ExtratoOrdem = " Order By CR.Empresa, CRD.Fatura, CRD.SerieDaFatura, CRD.Ordem";
inline constexpr auto LancamentosOrdem =
    " Order By CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.OrdemDeLancamento";
inline constexpr auto ContatoDeCobranca = "Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato";
inline constexpr auto NomeDoCliente = "Select RazaoSocial from Cliente where Cnpj=:P0";
inline constexpr auto ProdutosDoExtrato = "Select CodigoDoProduto,Descricao from ConhecimentoProduto Order By CodigoDoProduto";

// --- client movement ----------------------------------------------------------------------------
inline constexpr auto ClientesPorRazao = "Select * from Cliente Where RazaoSocial Like :Texto ESCAPE '\\' Order By RazaoSocial, Cnpj";
inline constexpr auto ClientesPorFantasia = "Select * from Cliente Where Fantasia Like :Texto ESCAPE '\\' Order By Fantasia, Cnpj";
inline constexpr auto ClientesPorBaseDoCnpj = "Select * from Cliente Where Cnpj Like :Texto ESCAPE '\\' Order By Cnpj";
inline constexpr auto ClientesPorCnpj = "Select * from Cliente Where Cnpj =:Texto";
#define CV_MOVIMENTO(lado)                                                                                                    \
    " Select Des.RazaoSocial, Des.Uf,Count(*) As Conhecimento,  Sum(Cnh.Peso) As Peso,              Sum(Cnh.ValorDaNota) As Notas, " \
    "     Sum(Cnh.FreteIcmsIss) As Icms,      Sum(Cnh.Volumes) As Volumes,        Sum(Cnh.FreteTotal) As Frete,       "      \
    "Sum(Cnh.FretePeso) As Frete_Peso,   Sum(Cnh.FreteValor) As Frete_Valor  From Conhecimento Cnh "                           \
    " Inner Join Cliente Des On (Des.Cnpj=Cnh.Cnpj" lado ") "                                                                 \
    " Where Cnh.DataDeEmissao>=:Inicio And Cnh.DataDeEmissao<=:Fim And (Cnh.SituacaoDaImpressaoDoCtrc<>:Cancelado)"
// the chosen client sent the goods: its recipients
inline constexpr auto MovimentoDosDestinatarios = CV_MOVIMENTO("Destinatario");
// the chosen client received the goods: its senders
inline constexpr auto MovimentoDosRemetentes = CV_MOVIMENTO("Remetente");
#undef CV_MOVIMENTO
inline constexpr auto MovimentoCifFob = " And Cnh.CifFob=:CifFob";
inline constexpr auto MovimentoDoRemetente = " And Cnh.CNPJRemetente =:Cnpj";
inline constexpr auto MovimentoDoDestinatario = " And Cnh.CNPJDestinatario=:Cnpj";
inline constexpr auto MovimentoDaBaseDoRemetente = " And substr(Cnh.CnpjRemetente, 1, 10)=:Cnpj";
inline constexpr auto MovimentoDaBaseDoDestinatario = " And substr(Cnh.CnpjDestinatario, 1, 10)=:Cnpj";
inline constexpr auto MovimentoAgrupado = " Group By Des.RazaoSocial, Des.Uf Order By Des.RazaoSocial, Des.Uf";

inline constexpr std::pair<const char *, const char *> simples[] = {
    {"ContatoDoCliente", ContatoDoCliente}, {"EnderecoDoCliente", EnderecoDoCliente}, {"Portadores", Portadores}, {"Filiais", Filiais}, {"Empresas", Empresas},
    {"ContatoDeCobranca", ContatoDeCobranca}, {"ClientesPorRazao", ClientesPorRazao},
    {"ClientesPorFantasia", ClientesPorFantasia}, {"ClientesPorBaseDoCnpj", ClientesPorBaseDoCnpj}, {"ClientesPorCnpj", ClientesPorCnpj}, {"NomeDoCliente", NomeDoCliente}, {"ProdutosDoExtrato", ProdutosDoExtrato},
};

} // namespace cv::billing::relatorios::consultas

namespace cv::billing::relatorios::consultas {

// --- the unbilled bills ------------------------------------------------------------------------
// The bill of each waiting row; the discount is its first request's. A statement is the
// variant's columns, then the rows waiting (with the sellers' joins for that variant), then the
// printed-bill condition.
inline constexpr auto NaoFaturadosColunasCliente =
    "Select Cnh.Servico,CS.Descricao DescricaoDoServico, Cli.Cnpj, Cli.Cobranca,Cli.RazaoSocial, Cnh.DataDeEmissao, "
    "Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.FreteTotal, CFat.CodigoDeBloqueio,Cod.Descricao, F.Sigla, Cast('' as "
    "VarChar(02)) FilialVendedor,Cast('' as VarChar(03)) Vendedor ,Cast(0 as Float) ComissaoCV,Cast('' as VarChar(20)) "
    "CnpjVendedor, Cast('' as VarChar(60)) NomeDoVendedor,Cast(0 as Float) ComissaoV, ";
inline constexpr auto NaoFaturadosColunasVendedor =
    "Select Cnh.Servico,CS.Descricao DescricaoDoServico, Cli.Cnpj,Cli.Cobranca,Cli.RazaoSocial, Cnh.DataDeEmissao, "
    "Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.FreteTotal, CFat.CodigoDeBloqueio,Cod.Descricao, F.Sigla,CV.Filial "
    "FilialVendedor, CV.Vendedor,CV.Comissao ComissaoCV,CV.Cnpj CnpjVendedor,V.Nome NomeDoVendedor,V.Comissao ComissaoV, ";
inline constexpr auto NaoFaturadosDe =
    "(Select ValorDoDesconto From Desconto Des Where Des.FilialLancamento=Cnh.FilialLancamento and "
    "Des.Controle=Cnh.Controle LIMIT 1) DESCONTO From CONHECIMENTOAFATURAR CFat left join CONHECIMENTO Cnh on "
    "(CFat.FilialLancamento=Cnh.FilialLancamento) left join CONHECIMENTOSERVICO CS on (Cnh.Servico=CS.Servico) left join "
    "CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join FATURAMENTOBLOQUEIO Cod on "
    "(CFat.CodigoDeBloqueio=Cod.CodigoDeBloqueio) left join FILIAL F on (Cnh.FilialLancamento=F.Filial) ";
inline constexpr auto NaoFaturadosDosVendedores =
    "left join CLIENTEVENDEDOR CV on (CV.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join VENDEDOR V on (CV.Filial=V.Filial and "
    "CV.Vendedor=V.Vendedor) ";
inline constexpr auto NaoFaturadosImpressos =
    "where CFat.Controle=Cnh.Controle and Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc ";
inline constexpr auto NaoFaturadosDesde = " and Cnh.DataDeEmissao>=:DataDeEmissaoInicio ";
inline constexpr auto NaoFaturadosAte = " and Cnh.DataDeEmissao<=:DataDeEmissaoFim ";
inline constexpr auto NaoFaturadosDaFilial = " and CFat.FilialLancamento=:FilialLancamento ";
inline constexpr auto NaoFaturadosDoBloqueio = " and CFat.CodigoDeBloqueio=:CodigoDeBloqueio ";
inline constexpr auto NaoFaturadosDaRaiz = " and (substr(Cnh.CnpjResponsavelPeloFrete,1,10)=:RaizDoCnpj)";
inline constexpr auto NaoFaturadosDoCliente = " and Cnh.CnpjResponsavelPeloFrete=:CnpjResponsavelPeloFrete ";
inline constexpr auto NaoFaturadosDoVendedor = " and CV.Filial=:Filial and CV.Vendedor=:Vendedor ";
inline constexpr auto NaoFaturadosDoServico = " and Cnh.Servico=:Servico ";
inline constexpr auto NaoFaturadosDoPortador = " and Cli.Portador=:Portador ";
inline constexpr auto NaoFaturadosDoFrete = " and Cnh.CifFob=:CifFob ";
inline constexpr auto NaoFaturadosOrdemCliente = " Order by Cli.Cnpj,Cli.RazaoSocial,Cnh.Conhecimento, Cnh.DataDeEmissao ";
// a payer without seller first, as its "00-000" says, on both engines
inline constexpr auto NaoFaturadosOrdemVendedor =
    " Order by COALESCE(CV.Filial, '00'), COALESCE(CV.Vendedor, '000'), Cnh.DataDeEmissao, Cnh.Conhecimento ";
inline constexpr auto BloqueiosDoFaturamento = "Select CodigoDeBloqueio, Descricao, Sistema from FATURAMENTOBLOQUEIO";
inline constexpr auto FiliaisNaoFaturados = "Select Filial,Sigla from Filial where Filial<>:Filial";
inline constexpr auto ServicosNaoFaturados = "Select Servico, Descricao from ConhecimentoServico Order by Servico";
inline constexpr auto PortadoresNaoFaturados =
    "Select CodigoDaConta,Descricao from ContaBancaria where Empresa=:Empresa and Filial=:Filial";
inline constexpr auto RazaoDoClienteNaoFaturados = "Select RazaoSocial from Cliente where Cnpj=:P0";

} // namespace cv::billing::relatorios::consultas
