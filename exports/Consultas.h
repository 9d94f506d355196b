#pragma once
// The statements of the accounting and insurance exports, in the common dialect of both engines,
// every typed value and date a parameter (a test prepares each on SQLite and PostgreSQL). The
// period parameters take the first day from 00:00 and the last day whole.

namespace cv::exports::consulta {

// The branch's settings in the accounting system.
inline constexpr auto FilialFortes = "Select AIDF, SerieFortes, EstabelecimentoFortes from Filial where Filial=:Filial";

// The value bands of "Usar Tabela", in their order.
inline constexpr auto IcmsCabrunel = "Select De, Ate, Valor from IcmsCabrunel order by Codigo";

#define CV_FORTES_CONDICOES                                                                                                   \
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"

// Layout 82: the branch's bills of the period, printed or cancelled, of the series "UNI".
#define CV_FORTES82_DOS_CONHECIMENTOS                                                                                          \
    " from Conhecimento C left join Cliente Pag on (Pag.Cnpj=C.CnpjResponsavelPeloFrete)"                                     \
    " left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"              \
    " left join Cidade CidReme on (CidReme.Cidade=Rem.Cidade and CidReme.Uf=Rem.Uf)"                                         \
    " left join Cidade CidDest on (CidDest.CodigoDaCidade=C.LocalDeEntrega)" CV_FORTES_CONDICOES                              \
    " and C.SituacaoDaImpressaoDoCtrc<>:SituacaoDaImpressaoDoCtrc and C.SerieDoConhecimento=:SerieDoConhecimento"

inline constexpr auto ContagemFortes82 = "Select count(*) Registros" CV_FORTES82_DOS_CONHECIMENTOS;

inline constexpr auto ConhecimentosFortes82 =
    "Select C.DACTE, C.Volumes, C.FilialLancamento, C.Controle, C.DataDeEmissao, C.CnpjResponsavelPeloFrete, C.SerieDoConhecimento,"
    " C.Conhecimento, C.FreteTotal, C.FreteIcms, C.FreteAliquotaIcms, C.AIDF, C.SituacaoDaImpressaoDoCtrc, C.CnpjRemetente,"
    " C.CnpjDestinatario, C.CifFob, C.ClasseCfop, C.Cfop, C.FreteBaseDeCalculo, C.ValorDaNota, Pag.RegimeDeApuracao,"
    " Pag.Uf UfCliRespPeloFrete, Rem.CodigoDoCliente RemetenteCodigo, Rem.RazaoSocial RazaoSocialRem, Rem.Uf UfRem,"
    " Rem.Inscricao InscricaoRem, Des.CodigoDoCliente DestinatarioCodigo, Des.RazaoSocial RazaoSocialDes, Des.Uf UfDes,"
    " Des.Inscricao InscricaoDes, CidReme.Uf UfReme, CidReme.Cidade CidadeReme, CidReme.CodigoIBGE IBGERem, CidDest.Uf UfDest,"
    " CidDest.Cidade CidadeDest, CidDest.CodigoIBGE IBGEDes" CV_FORTES82_DOS_CONHECIMENTOS
    " Order by C.FilialLancamento, C.Conhecimento";

// The invoices of those bills, each with its bill's key and issue date.
inline constexpr auto NotasFortes82 =
    "Select N.FilialLancamento, N.Controle, N.DANFE, N.Cnpj, N.NotaFiscal, N.SerieDaNota, N.Servico, N.Volumes, N.Peso,"
    " N.ValorDaNota, C.DataDeEmissao from ConhecimentoNotaFiscal N join Conhecimento C on"
    " (C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle)" CV_FORTES_CONDICOES
    " and C.SituacaoDaImpressaoDoCtrc<>:SituacaoDaImpressaoDoCtrc and C.SerieDoConhecimento=:SerieDoConhecimento"
    " Order by N.FilialLancamento, N.Controle, N.Cnpj, N.NotaFiscal, N.SerieDaNota";

#define CV_FORTES_COLUNAS_DO_CLIENTE                                                                                           \
    "Select distinct Cli.CodigoDoCliente, Cli.Cnpj, Cli.Inscricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero," \
    " Cli.ComplementoEndereco, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep, Con.Contato, Cid.CodigoIBGE from Cliente Cli"          \
    " join Cidade Cid on (Cid.Cidade=Cli.Cidade and Cid.Uf=Cli.Uf)"                                                            \
    " left join ClienteContato Con on (Con.Cnpj=Cli.Cnpj and Con.TipoDeContato=:TipoDeContato)"                                \
    " where exists (Select 1 from Conhecimento C where "

// The senders, receivers and payers of the layout-82 bills (a client whose city is not in the
// city table is left out, as the accounting system files clients by municipality).
inline constexpr auto ClientesFortes82 =
    CV_FORTES_COLUNAS_DO_CLIENTE
    "(Cli.Cnpj=C.CnpjRemetente or Cli.Cnpj=C.CnpjDestinatario or Cli.Cnpj=C.CnpjResponsavelPeloFrete) and"
    " C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
    " and C.SituacaoDaImpressaoDoCtrc<>:SituacaoDaImpressaoDoCtrc and C.SerieDoConhecimento=:SerieDoConhecimento)"
    " Order by Cli.Cnpj, Con.Contato";

// Layouts 55 and 36: every bill of the period, the pickup place's city behind IBGERem.
inline constexpr auto ConhecimentosFortes55 =
    "Select C.Volumes, C.FilialLancamento, C.Controle, C.DataDeEmissao, C.CnpjResponsavelPeloFrete, C.SerieDoConhecimento,"
    " C.Conhecimento, C.FreteTotal, C.FreteIcms, C.FreteAliquotaIcms, C.SituacaoDaImpressaoDoCtrc, C.CnpjRemetente,"
    " C.CnpjDestinatario, C.CifFob, C.ClasseCfop, C.Cfop, C.FreteBaseDeCalculo, C.ValorDaNota, Pag.Uf UfCliRespPeloFrete,"
    " Rem.CodigoDoCliente RemetenteCodigo, Rem.Uf UfRem, Des.CodigoDoCliente DestinatarioCodigo, Des.Uf UfDes,"
    " CidReme.Uf UfReme, CidReme.Cidade CidadeReme, CidReme.CodigoIBGE IBGERem, CidDest.CodigoIBGE IBGEDes"
    " from Conhecimento C left join Cliente Pag on (Pag.Cnpj=C.CnpjResponsavelPeloFrete)"
    " left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"
    " left join Cidade CidReme on (CidReme.CodigoDaCidade=C.LocalDeColeta)"
    " left join Cidade CidDest on (CidDest.CodigoDaCidade=C.LocalDeEntrega)" CV_FORTES_CONDICOES
    " Order by C.FilialLancamento, C.Conhecimento";

// The payers of the period's printed and cancelled bills.
inline constexpr auto ClientesFortes55 =
    CV_FORTES_COLUNAS_DO_CLIENTE
    "Cli.Cnpj=C.CnpjResponsavelPeloFrete and C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio"
    " and C.DataDeEmissao<=:DataDeEmissaoFim and (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or C.SituacaoDaImpressaoDoCtrc=:Situacao2))"
    " Order by Cli.Cnpj, Con.Contato";

// The invoices of the period's printed and cancelled bills, dated by their bill.
inline constexpr auto NotasFortes55 =
    "Select N.FilialLancamento, N.Controle, N.Cnpj, N.NotaFiscal, N.SerieDaNota, N.Servico, N.Volumes, N.Peso, N.ValorDaNota,"
    " C.DataDeEmissao from ConhecimentoNotaFiscal N join Conhecimento C on"
    " (C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle)" CV_FORTES_CONDICOES
    " and (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or C.SituacaoDaImpressaoDoCtrc=:Situacao2)"
    " Order by N.FilialLancamento, N.Controle, N.Cnpj, N.NotaFiscal, N.SerieDaNota";

// ContMaster: branch 01's bills of one series (every status) with the recipient and the pickup
// city's DIPAM code.
inline constexpr auto ConhecimentosContMaster =
    "Select C.FilialLancamento, C.Controle, C.DataDeEmissao, C.SerieDoConhecimento, C.Conhecimento, C.FreteTotal, C.ValorDaNota,"
    " C.FreteIcms, C.FreteAliquotaIcms, C.FreteBaseDeCalculo, C.SituacaoDaImpressaoDoCtrc, C.CnpjRemetente, C.CnpjDestinatario,"
    " C.CifFob, C.ClasseCfop, C.Cfop, Rem.RazaoSocial RazaoRemetente, Rem.Uf UfRem, Rem.Inscricao InscricaoRem,"
    " Des.RazaoSocial RazaoDestinatario, Des.Uf UfDes, Des.Inscricao InscricaoDes, CidReme.Dipam"
    " from Conhecimento C left join Cliente Cli on (Cli.Cnpj=C.CnpjResponsavelPeloFrete)"
    " left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"
    " left join Cidade CidReme on (CidReme.CodigoDaCidade=C.LocalDeColeta)"
    " left join Cidade CidDest on (CidDest.CodigoDaCidade=C.LocalDeEntrega)"
    " where C.FilialLancamento=:FilialLancamento and C.SerieDoConhecimento=:SerieDoConhecimento"
    " and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim Order by C.FilialLancamento, C.Conhecimento";
// The invoices of those bills, in one read.
inline constexpr auto NotasContMaster =
    "Select N.Controle, N.Cnpj, N.NotaFiscal, N.SerieDaNota, N.Servico, N.Volumes, N.Peso, N.ValorDaNota from ConhecimentoNotaFiscal N"
    " join Conhecimento C on (C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle)"
    " where C.FilialLancamento=:FilialLancamento and C.SerieDoConhecimento=:SerieDoConhecimento"
    " and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
    " Order by N.Controle, N.NotaFiscal, N.SerieDaNota";
// The recipients of the period's printed and cancelled bills of every branch, one row per distinct
// commercial contact.
inline constexpr auto ClientesContMaster =
    "Select Distinct Cli.Cadastro, Cli.Fantasia, Cli.Cnpj, Cli.Inscricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco,"
    " Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep, Con.Contato from Conhecimento C"
    " left join Cliente Cli on (Cli.Cnpj=C.CnpjDestinatario)"
    " left join ClienteContato Con on (Con.Cnpj=Cli.Cnpj and Con.TipoDeContato=:TipoDeContato)"
    " where C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
    " and (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or C.SituacaoDaImpressaoDoCtrc=:Situacao2) and Cli.Cnpj is not null"
    " Order by Cli.Cnpj, Con.Contato";

// ProSoft: the branch's bills of the period, every status, with payer, sender, recipient and the
// pickup and delivery cities.
#define CV_PROSOFT_DOS_CONHECIMENTOS                                                                                         \
    " from Conhecimento C left join Cliente Cli on (Cli.Cnpj=C.CnpjResponsavelPeloFrete)"                                     \
    " left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"             \
    " left join Cidade CidReme on (CidReme.CodigoDaCidade=C.LocalDeColeta)"                                                   \
    " left join Cidade CidDest on (CidDest.CodigoDaCidade=C.LocalDeEntrega)"                                                  \
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
inline constexpr auto ConhecimentosProSoft =
    "Select C.FilialLancamento, C.Controle, C.DataDeEmissao, C.SerieDoConhecimento, C.Conhecimento, C.FreteTotal, C.ValorDaNota,"
    " C.FreteIcms, C.FreteAliquotaIcms, C.FreteBaseDeCalculo, C.SituacaoDaImpressaoDoCtrc, C.CnpjRemetente, C.CnpjDestinatario,"
    " C.CifFob, C.ClasseCfop, C.Cfop, Rem.RazaoSocial RazaoRemetente, Rem.Uf UfRem, Rem.Inscricao InscricaoRem,"
    " Des.RazaoSocial RazaoDestinatario, Des.Uf UfDes, Des.Inscricao InscricaoDes" CV_PROSOFT_DOS_CONHECIMENTOS
    " Order by C.FilialLancamento, C.Conhecimento";
// Their invoices and observations, in one read each (a bill's first observation is its own).
inline constexpr auto NotasProSoft =
    "Select N.Controle, N.Cnpj, N.NotaFiscal, N.SerieDaNota, N.Servico, N.Volumes, N.Peso, N.ValorDaNota from ConhecimentoNotaFiscal N"
    " join Conhecimento C on (C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle)"
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
    " Order by N.Controle, N.NotaFiscal, N.SerieDaNota";
inline constexpr auto ObservacoesProSoft =
    "Select O.Controle, O.Linha, O.Observacao from ConhecimentoObservacao O"
    " join Conhecimento C on (C.FilialLancamento=O.FilialLancamento and C.Controle=O.Controle)"
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
    " Order by O.Controle, O.Linha";
// The payers of the period's printed and cancelled bills of every branch, one row per distinct
// commercial contact.
inline constexpr auto ClientesProSoft =
    "Select Distinct Cli.Cadastro, Cli.Fantasia, Cli.Cnpj, Cli.Inscricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero,"
    " Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep, Con.Contato from Conhecimento C left join Cliente Cli on (Cli.Cnpj=C.CnpjResponsavelPeloFrete)"
    " left join ClienteContato Con on (Con.Cnpj=Cli.Cnpj and Con.TipoDeContato=:TipoDeContato)"
    " where C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"
    " and (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or C.SituacaoDaImpressaoDoCtrc=:Situacao2) and Cli.Cnpj is not null"
    " Order by Cli.Cnpj, Con.Contato";
// The freight of the branch's bills of one series by pickup city.
inline constexpr auto FretePorCidadeProSoft =
    "Select C.LocalDeColeta, Cid.Cidade, Cid.Uf, Sum(C.FreteTotal) FreteTotal from Conhecimento C"
    " left join Cidade Cid on (C.LocalDeColeta=Cid.CodigoDaCidade) where C.FilialLancamento=:FilialLancamento"
    " and C.DataDeEmissao>=:DataInicio and C.DataDeEmissao<=:DataFim and C.SerieDoConhecimento=:SerieDoConhecimento"
    " group by C.LocalDeColeta, Cid.Cidade, Cid.Uf Order by Cid.Cidade";
#undef CV_PROSOFT_DOS_CONHECIMENTOS

// The CFOP and rate pairs of the branch's period and series, the summary's rows (parameters
// Filial, Inicio, Fim, Serie).
inline constexpr auto ResumoDoIcms =
    "Select Distinct ClasseCfop, Cfop, FreteAliquotaIcms from Conhecimento where FilialOrigem=:Filial and DataDeEmissao >= :Inicio"
    " and DataDeEmissao <= :Fim and SerieDoConhecimento=:Serie order by ClasseCfop, Cfop, FreteAliquotaIcms";

// Contmatic 1.0: the branch's "UNI" bills of the period, every status, with the payer, the sender
// city's DIPAM code, the bill's tax-substitution observation (a bill with two different ones
// comes twice) and its discounts' sum.
inline constexpr auto ConhecimentosContmatic =
    "Select Distinct Cnh.FilialLancamento, Cnh.Controle, Cnh.DataDeEmissao, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.ClasseCfop,"
    " Cnh.Cfop, Cnh.ValorDaNota, Cnh.FreteTotal, Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cnh.CnpjDestinatario,"
    " Cnh.CnpjResponsavelPeloFrete, Cnh.Especie, Cli.Inscricao, Cli.RazaoSocial, Cli.Uf, Cli.Cidade, Cnh.SituacaoDaImpressaoDoCtrc,"
    " CnhObs.Observacao, Cid.Dipam, (Select Sum(Des.ValorDoDesconto) from Desconto Des where Des.FilialLancamento=Cnh.FilialLancamento"
    " and Des.Controle=Cnh.Controle) Desconto from Conhecimento Cnh"
    " left join Cliente Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join Cliente Rem on (Rem.Cnpj=Cnh.CnpjRemetente)"
    " left join Cidade Cid on (Cid.Cidade=Rem.Cidade and Cid.Uf=Rem.Uf)"
    " left join ConhecimentoObservacao CnhObs on (CnhObs.FilialLancamento=Cnh.FilialLancamento and CnhObs.Controle=Cnh.Controle"
    " and CnhObs.Observacao like :SubstTributaria)"
    " where Cnh.FilialOrigem=:Filial and Cnh.DataDeEmissao>=:DataIni and Cnh.DataDeEmissao<=:DataFim and Cnh.SerieDoConhecimento=:Serie"
    " Order by Cnh.Conhecimento";
// Contmatic 2: the branch's bills of the period, every series and status, whose sender is a
// registered client, with the sender's data and the discounts' sum.
inline constexpr auto ConhecimentosContmatic2 =
    "Select Cnh.DataDeEmissao, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.ClasseCfop, Cnh.Cfop, Cnh.ValorDaNota,"
    " Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cnh.CnpjRemetente, Cnh.Especie, Cli.Inscricao, Cli.RazaoSocial,"
    " Cli.Uf, (Select Sum(Des.ValorDoDesconto) from Desconto Des where Des.FilialLancamento=Cnh.FilialLancamento"
    " and Des.Controle=Cnh.Controle) Desconto, Cnh.SituacaoDaImpressaoDoCtrc from Conhecimento Cnh"
    " inner join Cliente Cli on (Cli.Cnpj=Cnh.CnpjRemetente)"
    " where Cnh.DataDeEmissao>=:DataIni and Cnh.DataDeEmissao<=:DataFim and Cnh.FilialOrigem=:Filial"
    " Order by Cnh.FilialLancamento, Cnh.Controle";

// The ".FML" files of layout 1.80 (CucaWin and Folhamatic). The bill file: the participants
// (payers and receivers of the branch's printed and cancelled "UNI" bills, one row per
// commercial telephone), the bills of the series whatever their state, and their invoices.
#define CV_FML_COLUNAS_DO_PARTICIPANTE                                                                                        \
    "Select Distinct Cli.Cnpj, Cli.Inscricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro,"       \
    " Cli.Cidade, Cli.Uf, Cli.Cep, Cli.Cadastro, Con.Contato, Con.Nome from Cliente Cli"                                      \
    " left join ClienteContato Con on (Con.Cnpj=Cli.Cnpj and Con.TipoDeContato=:TipoDeContato) where exists (Select 1 from "
#define CV_FML_DO_PERIODO                                                                                                     \
    " C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim"   \
    " and C.SerieDoConhecimento=:SerieDoConhecimento"
inline constexpr auto ParticipantesFmlDosConhecimentos =
    CV_FML_COLUNAS_DO_PARTICIPANTE "Conhecimento C where (C.CnpjResponsavelPeloFrete=Cli.Cnpj or C.CnpjDestinatario=Cli.Cnpj) and"
    CV_FML_DO_PERIODO " and (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or C.SituacaoDaImpressaoDoCtrc=:Situacao2))"
    " Order by Cli.Cnpj, Con.Contato, Con.Nome";
inline constexpr auto ConhecimentosFml =
    "Select C.FilialLancamento, C.Controle, C.DataDeEmissao, C.SerieDoConhecimento, C.Conhecimento, C.SituacaoDaImpressaoDoCtrc,"
    " C.CifFob, C.ClasseCfop, C.Cfop, C.CnpjResponsavelPeloFrete, C.CnpjRemetente, C.CnpjDestinatario, C.FreteTotal,"
    " C.FreteBaseDeCalculo, C.FreteAliquotaIcms, C.FreteIcms, C.FreteOutros, C.ValorDaNota, Pag.Uf UfCliRespPeloFrete,"
    " Rem.RazaoSocial RazaoRemetente, Rem.Uf UfRem, Rem.Inscricao InscricaoRem, Des.RazaoSocial RazaoDestinatario,"
    " Des.Uf UfDes, Des.Inscricao InscricaoDes from Conhecimento C left join Cliente Pag on (Pag.Cnpj=C.CnpjResponsavelPeloFrete)"
    " left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario) where"
    CV_FML_DO_PERIODO " Order by C.FilialLancamento, C.Conhecimento";
inline constexpr auto NotasDosConhecimentosFml =
    "Select N.Controle, N.NotaFiscal, N.SerieDaNota, N.ValorDaNota from ConhecimentoNotaFiscal N join Conhecimento C on"
    " (C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle) where" CV_FML_DO_PERIODO
    " Order by C.Conhecimento, N.Controle, N.NotaFiscal, N.SerieDaNota";
// The invoice file: the branch's outgoing invoices of the period in the two states, of one series.
#define CV_FML_DAS_NOTAS                                                                                                      \
    " N.FilialLancamento=:FilialLancamento and N.Emissao>=:DataDeEmissaoInicio and N.Emissao<=:DataDeEmissaoFim"              \
    " and (N.Situacao=:Situacao1 or N.Situacao=:Situacao2) and N.SerieDaNotaFiscal=:SerieDaNotaFiscal"
inline constexpr auto ParticipantesFmlDasNotas =
    CV_FML_COLUNAS_DO_PARTICIPANTE "NotaFiscalDeSaida N where (N.Remetente=Cli.Cnpj or N.Destinatario=Cli.Cnpj) and" CV_FML_DAS_NOTAS ")"
    " Order by Cli.Cnpj, Con.Contato, Con.Nome";
inline constexpr auto ProdutosFml =
    "Select Distinct P.UltimaAtualizacao, P.CodigoDoProduto, P.CodigoDoProdutoCliente, P.Descricao, I.Unidade from NotaFiscalDeSaidaItem I"
    " join NotaFiscalDeSaida N on (N.FilialLancamento=I.FilialLancamento and N.Controle=I.Controle)"
    " join Produto P on (P.CodigoDoProduto=I.CodigoDoProduto) where" CV_FML_DAS_NOTAS " Order by P.CodigoDoProduto, I.Unidade";
// The invoices with their parties' states and the sum of the client's invoices behind each.
inline constexpr auto NotasDeSaidaFml =
    "Select N.FilialLancamento, N.Controle, N.SerieDaNotaFiscal, N.NotaFiscal, N.Emissao, N.Remetente, N.Destinatario, N.Situacao,"
    " N.AliquotaDeIcms, N.ValorDoFrete, N.FreteSeguro, N.PesoBruto, N.PesoLiquido, N.Transportadora, N.Placa, N.Volumes, N.Especie,"
    " Rem.Uf UfRemetente, Des.Uf UfDestinatario, (Select Sum(E.ValorDaNota) from NotaFiscalDeSaidaNfEntrada E where"
    " E.FilialLancamento=N.FilialLancamento and E.Controle=N.Controle) ValorDosClientes from NotaFiscalDeSaida N"
    " left join Cliente Rem on (Rem.Cnpj=N.Remetente) left join Cliente Des on (Des.Cnpj=N.Destinatario) where" CV_FML_DAS_NOTAS
    " Order by N.FilialLancamento, N.NotaFiscal, N.Controle";
inline constexpr auto ItensFml =
    "Select I.FilialLancamento, I.Controle, I.Sequencia, I.CodigoDoProduto, I.AliquotaDeIcms, I.Quantidade, I.TotalDoItem,"
    " I.ValorUnitario, I.Icms from NotaFiscalDeSaidaItem I join NotaFiscalDeSaida N on"
    " (N.FilialLancamento=I.FilialLancamento and N.Controle=I.Controle) where" CV_FML_DAS_NOTAS
    " Order by I.FilialLancamento, I.Controle, I.Sequencia";
inline constexpr auto CfopsFml =
    "Select F.FilialLancamento, F.Controle, F.ClasseCfop, F.Cfop from NotaFiscalDeSaidaCfop F join NotaFiscalDeSaida N on"
    " (N.FilialLancamento=F.FilialLancamento and N.Controle=F.Controle) where" CV_FML_DAS_NOTAS " and F.TipoDeOperacao=:TipoDeOperacao"
    " Order by F.FilialLancamento, F.Controle, F.ClasseCfop, F.Cfop";
#undef CV_FML_DAS_NOTAS
#undef CV_FML_DO_PERIODO
#undef CV_FML_COLUNAS_DO_PARTICIPANTE

// The CucaWin "2009-A" file: the printed and cancelled bills of every branch and series of the
// period, with the payer, sender and receiver, the IBGE codes of their cities and of the pickup
// city, and their invoices in one read.
#define CV_FML2009_DO_PERIODO                                                                                                 \
    " (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or C.SituacaoDaImpressaoDoCtrc=:Situacao2) and C.DataDeEmissao>=:Emissao1"        \
    " and C.DataDeEmissao<=:Emissao2"
#define CV_FML2009_PARTE(a, p)                                                                                                 \
    " " a ".RazaoSocial RazaoSocial" p ", " a ".Uf Uf" p ", " a ".Inscricao Incricao" p ", (Select Min(X.CodigoIBGE) from Cidade X"     \
    " where X.Cidade=" a ".Cidade and X.Uf=" a ".Uf) Ibge" p
inline constexpr auto Conhecimentos2009 =
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.DataDeEmissao, C.SituacaoDaImpressaoDoCtrc,"
    " C.CifFob, C.ClasseCfop, C.Cfop, C.PlacaDoVeiculo, C.FreteTotal, C.FreteBaseDeCalculo, C.FreteAliquotaIcms, C.FreteIcms,"
    " C.FretePeso, C.ValorDaNota, C.CnpjRemetente, C.CnpjDestinatario, C.CnpjResponsavelPeloFrete," CV_FML2009_PARTE("Rem", "Rem") ","
    CV_FML2009_PARTE("Des", "Des") "," CV_FML2009_PARTE("Res", "Res") ", (Select Min(X.CodigoIBGE) from Cidade X where"
    " X.CodigoDaCidade=C.LocalDeColeta) IbgeColeta from Conhecimento C left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente)"
    " left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario) left join Cliente Res on (Res.Cnpj=C.CnpjResponsavelPeloFrete)"
    " where" CV_FML2009_DO_PERIODO " Order by C.FilialLancamento, C.Conhecimento";
inline constexpr auto NotasDos2009 =
    "Select N.FilialLancamento, N.Controle, N.NotaFiscal, N.SerieDaNota, N.ValorDaNota from ConhecimentoNotaFiscal N join Conhecimento C on"
    " (C.FilialLancamento=N.FilialLancamento and C.Controle=N.Controle) where" CV_FML2009_DO_PERIODO
    " Order by N.FilialLancamento, N.Controle, N.NotaFiscal, N.SerieDaNota";
// The IBGE code of the branch's city.
inline constexpr auto IbgeDaCidade = "Select Min(CodigoIBGE) CodigoIBGE from Cidade where Cidade=:Cidade and Uf=:Uf";
#undef CV_FML2009_PARTE
#undef CV_FML2009_DO_PERIODO

// The SPED-structured files: the chosen branch with its accountant and the IBGE codes of its
// city and of the accountant's (within the branch's state); its PIS and COFINS rates.
inline constexpr auto FilialEContabilista =
    "Select F.Filial, F.Sigla, F.Cnpj, F.TipoDeEndereco, F.Endereco, F.Numero, F.Bairro, F.Cidade, F.Uf, F.Cep, F.Inscricao,"
    " F.NomeDoContabilista, F.CPFNomeDoContabilista, F.CRCNomeDoContabilista, F.TipoDeEnderecoContabilista, F.EnderecoContabilista,"
    " F.NumeroContabilista, F.BairroContabilista, F.CidadeContabilista, F.UfContabilista, F.CepContabilista, F.ComplementoContabilista,"
    " F.TelefoneContabilista, F.FaxContabilista, F.EmailContador emailContabilista, F.CnpjContabilista,"
    " (Select Min(X.CodigoIBGE) from Cidade X where X.Cidade=F.Cidade and X.Uf=F.Uf) CodigoIBGEFil,"
    " (Select Min(X.CodigoIBGE) from Cidade X where X.Cidade=F.CidadeContabilista and X.Uf=F.Uf) CodigoIBGECont"
    " from Filial F where F.Filial=:Filial";
inline constexpr auto PisCofinsDaFilial = "Select PIS, COFINS from Filial where Filial=:Filial";
// The G5 file's participants, a pass per party of the period's printed and cancelled CT-e of
// every branch: senders, recipients, payers that are neither, then the redispatch parties and
// the consignees that are none of the others; one row per commercial contact.
#define CV_G5_PARTICIPANTE(parte, condicao)                                                                                   \
    "Select Distinct Cli.Cadastro, Cli.Fantasia, Cli.Cnpj, Cli.Inscricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco,"   \
    " Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep, Con.Contato, (Select Min(X.CodigoIBGE) from Cidade X where"         \
    " X.Cidade=Cli.Cidade and X.Uf=Cli.Uf) CodigoIBGE from Conhecimento C join Cliente Cli on (Cli.Cnpj=C." parte ")"          \
    " left join ClienteContato Con on (Con.Cnpj=Cli.Cnpj and Con.TipoDeContato=:TipoDeContato)"                              \
    " where C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim and (C.SituacaoDaImpressaoDoCtrc=:Situacao1 or"                \
    " C.SituacaoDaImpressaoDoCtrc=:Situacao2)" condicao " Order by Cli.Cnpj, Con.Contato"
inline constexpr const char *ParticipantesG5[] = {
    CV_G5_PARTICIPANTE("CnpjRemetente", ""),
    CV_G5_PARTICIPANTE("CnpjDestinatario", ""),
    CV_G5_PARTICIPANTE("CnpjResponsavelPeloFrete",
                       " and C.CnpjResponsavelPeloFrete<>C.CnpjRemetente and C.CnpjResponsavelPeloFrete<>C.CnpjDestinatario"),
    CV_G5_PARTICIPANTE("CnpjRedespacho",
                       " and C.CnpjRedespacho<>C.CnpjRemetente and C.CnpjRedespacho<>C.CnpjDestinatario"
                       " and C.CnpjRedespacho<>C.CnpjResponsavelPeloFrete and C.CnpjRedespacho<>Coalesce(C.CnpjConsignatario, '')"),
    CV_G5_PARTICIPANTE("CnpjConsignatario",
                       " and C.CnpjConsignatario<>C.CnpjRemetente and C.CnpjConsignatario<>C.CnpjDestinatario"
                       " and C.CnpjConsignatario<>C.CnpjResponsavelPeloFrete"),
};
#undef CV_G5_PARTICIPANTE

// The installation's freight-contract file: the branch's contracts of the period with driver,
// owner and branch (both siglas the contract branch's, the company by the branch's CNPJ), and
// their entries in one read, in their order.
inline constexpr auto ContratosCfv =
    "Select CF.Filial, CF.Controle, CF.Contrato, CF.Emissao, CF.NumeroDaViagem, CF.SegundaPlaca, CF.Placa, CF.Motorista, CF.Proprietario,"
    " Mot.Nome NomeMot, Mot.TipoDeEndereco TipoDeEnderecoMot, Mot.Endereco EnderecoMot, Mot.Numero NumeroMot, Mot.IRRFRecolhe IRRFRecolheMot,"
    " Mot.Cidade CidadeMot, Mot.Uf UfMot, Mot.Telefone TelefoneMot, Mot.Celular CelularMot, Pro.Nome NomePro,"
    " Pro.TipoDeEndereco TipoDeEnderecoPro, Pro.Endereco EnderecoPro, Pro.Numero NumeroPro, Pro.Cidade CidadePro, Pro.Uf UfPro,"
    " Pro.Telefone TelefonePro, Pro.Celular CelularPro, Pro.Dependentes DependentesPro, F.Filial FilialOrigem, F.Sigla SiglaOrigem,"
    " F.Sigla SiglaDestino, F.Cnpj CnpjFilial, F.TipoDeEndereco TipoDeEnderecoFilial, F.Endereco EnderecoFilial, F.Numero NumeroFilial,"
    " F.Bairro BairroFilial, F.Cidade CidadeFilial, F.Uf UfFilial, F.Cep CepFilial, F.Inscricao InscricaoFilial, F.Empresa,"
    " E.RazaoSocial RazaoSocialFilial from ContratoDeFrete CF left join MotoristaProprietario Mot on (Mot.CnpjCpf=CF.Motorista)"
    " left join MotoristaProprietario Pro on (Pro.CnpjCpf=CF.Proprietario) left join Filial F on (F.Filial=CF.Filial)"
    " left join Empresa E on (E.Cnpj=F.Cnpj) where CF.Emissao>=:EmissaoIni and CF.Emissao<=:EmissaoFim and CF.Filial=:Filial"
    " Order by CF.Filial, CF.Controle";
inline constexpr auto LancamentosCfv =
    "Select L.Filial, L.Controle, L.Sequencia, L.CodigoDoLancamento, L.Debito, L.Credito from ContratoDeFreteLancamento L"
    " join ContratoDeFrete CF on (CF.Filial=L.Filial and CF.Controle=L.Controle)"
    " where CF.Emissao>=:EmissaoIni and CF.Emissao<=:EmissaoFim and CF.Filial=:Filial Order by L.Filial, L.Controle, L.Sequencia";

// The installation's register files: the drivers (an owner-only row, or one without the column,
// left out), the first 150 clients by CNPJ, the vehicles with their type and brand; no credential
// column among them.
inline constexpr auto MotoristasDaInstalacao =
    "Select Nome, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cep, Cnh, CnpjCpf, Rg, INSS from MotoristaProprietario"
    " where ProprietarioMotoristaAmbos<>:Proprietario order by CnpjCpf";
inline constexpr auto ClientesDaInstalacao =
    "Select RazaoSocial, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cep, Cnpj, Inscricao from Cliente where TipoDeCadastro=:Tipo"
    " order by Cnpj limit 150";
inline constexpr auto VeiculosDaInstalacao =
    "Select V.Placa, V.Ano, V.Chassi, V.Cidade, V.Uf, V.CapacidadeCubica, V.Registro, V.ProprioParticular, T.Descricao Modelo,"
    " M.Descricao Marca from Veiculo V left join VeiculoTipo T on (T.Tipo=V.Tipo) left join VeiculoMarca M on (M.Marca=V.Marca)"
    " order by V.Placa";
// The clients file: the parties of the period's bills of a branch (or of every branch) with their
// first commercial telephone; a party without one is left out.
#define CV_PARTES_DA_INSTALACAO(filial)                                                                                       \
    "Select Cli.Uf, Cli.Fantasia, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Cidade, Cli.Bairro, Cli.Cep,"    \
    " Cli.Cnpj, Cli.Inscricao, CC.Contato from CLIENTE Cli join CLIENTECONTATO CC on (CC.Cnpj=Cli.Cnpj and CC.TipoDeContato=:TipoDeContato)" \
    " where exists (Select 1 from CONHECIMENTO C where C.DataDeEmissao>=:DataInicial and C.DataDeEmissao<=:DataFinal" filial        \
    " and (Cli.Cnpj=C.CnpjRemetente or Cli.Cnpj=C.CnpjDestinatario or Cli.Cnpj=C.CnpjResponsavelPeloFrete"                   \
    " or Cli.Cnpj=C.CnpjConsignatario)) order by Cli.Cnpj, CC.Contato"
#define CV_CONHECIMENTOS_DA_INSTALACAO(filial)                                                                                 \
    "Select Count(*) Conhecimentos from CONHECIMENTO C where C.DataDeEmissao>=:DataInicial and C.DataDeEmissao<=:DataFinal" filial
inline constexpr auto PartesDaFilial = CV_PARTES_DA_INSTALACAO(" and C.FilialOrigem=:Filial");
inline constexpr auto PartesDeTodas = CV_PARTES_DA_INSTALACAO("");
inline constexpr auto ConhecimentosDaFilial = CV_CONHECIMENTOS_DA_INSTALACAO(" and C.FilialOrigem=:Filial");
inline constexpr auto ConhecimentosDeTodas = CV_CONHECIMENTOS_DA_INSTALACAO("");
#undef CV_PARTES_DA_INSTALACAO
#undef CV_CONHECIMENTOS_DA_INSTALACAO

// The installation's bills file: the branch's bills of the period by number with the recipient,
// the sender, the freight's destination city and the first observation line; their invoices and
// their cubage sums in one read each; the parties with their commercial telephone.
#define CV_PORVENDIL_DO_PERIODO " Cnh.DataDeEmissao>=:DataInicial and Cnh.DataDeEmissao<=:DataFinal and Cnh.FilialOrigem=:Filial"
inline constexpr auto ConhecimentosPorvendil =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.SerieDoConhecimento, Cnh.DataDeEmissao, Cnh.Especie, Cnh.Natureza,"
    " Cnh.Volumes, Cnh.PesoCubado, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.CnpjConsignatario, Cnh.CnpjResponsavelPeloFrete, Cnh.CifFob,"
    " Cnh.FretePeso, Cnh.FreteValor, Cnh.FreteCat, Cnh.FreteDespacho, Cnh.FreteGris, Cnh.FreteOutros, Cnh.FreteBaseDeCalculo, Cnh.FreteIcms,"
    " Cnh.FreteAliquotaIcms, Cnh.FretePedagio, Cnh.FreteColeta, Cnh.FreteTotal, Cnh.ClasseCfop, Cnh.Cfop, Cnh.SituacaoDaImpressaoDoCtrc,"
    " Des.Uf DesUF, Des.Cidade DesCidade, Des.TipoDeEndereco DesTipoDeEndereco, Des.Endereco DesEndereco, Des.Numero DesNumero,"
    " Des.Cep DesCep, Rem.Uf RemUF, Rem.Cidade RemCidade, Cid.Cidade, Cid.Uf, CnhObs.Observacao from CONHECIMENTO Cnh"
    " left join CLIENTE Rem on (Rem.Cnpj=Cnh.CnpjRemetente) left join CLIENTE Des on (Des.Cnpj=Cnh.CnpjDestinatario)"
    " left join CIDADE Cid on (Cid.CodigoDaCidade=Cnh.CalculadoAte) left join CONHECIMENTOOBSERVACAO CnhObs on"
    " (CnhObs.FilialLancamento=Cnh.FilialOrigem and CnhObs.Controle=Cnh.Controle and CnhObs.Linha='001') where"
    CV_PORVENDIL_DO_PERIODO " Order by Cnh.Conhecimento, Cnh.FilialLancamento, Cnh.Controle";
inline constexpr auto NotasPorvendil =
    "Select N.FilialLancamento, N.Controle, N.NotaFiscal, N.ValorDaNota, N.Peso from ConhecimentoNotaFiscal N join CONHECIMENTO Cnh on"
    " (Cnh.FilialLancamento=N.FilialLancamento and Cnh.Controle=N.Controle) where" CV_PORVENDIL_DO_PERIODO
    " Order by N.FilialLancamento, N.Controle, N.NotaFiscal, N.SerieDaNota";
inline constexpr auto CubagensPorvendil =
    "Select K.FilialLancamento, K.Controle, Sum(K.Altura) TotalAltura, Sum(K.Largura) TotalLargura, Sum(K.Comprimento) TotalComprimento"
    " from ConhecimentoCubagem K join CONHECIMENTO Cnh on (Cnh.FilialLancamento=K.FilialLancamento and Cnh.Controle=K.Controle) where"
    CV_PORVENDIL_DO_PERIODO " Group by K.FilialLancamento, K.Controle";
inline constexpr auto PartesPorvendil =
    "Select Cli.Cnpj, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep, Cli.Inscricao,"
    " (Select Min(CC.Contato) from CLIENTECONTATO CC where CC.Cnpj=Cli.Cnpj and CC.TipoDeContato=:TipoDeContato) Contato from CLIENTE Cli"
    " where exists (Select 1 from CONHECIMENTO Cnh where" CV_PORVENDIL_DO_PERIODO " and (Cli.Cnpj=Cnh.CnpjRemetente or"
    " Cli.Cnpj=Cnh.CnpjDestinatario or Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete or Cli.Cnpj=Cnh.CnpjConsignatario)) Order by Cli.Cnpj";
#undef CV_PORVENDIL_DO_PERIODO

#undef CV_FORTES_COLUNAS_DO_CLIENTE
#undef CV_FORTES82_DOS_CONHECIMENTOS
#undef CV_FORTES_CONDICOES

} // namespace cv::exports::consulta
