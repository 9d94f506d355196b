#pragma once
// Customer service's named SQL: the complaint types, the complaints with their search modes, and
// the damage view with its modes and the bill look-up. The screens send these texts and the
// server's providers take back only these (service/server), so the grid, the printouts and the
// server read one statement each.

namespace cv::service::consultas {

inline constexpr auto ProviderTipoReclamacao = "DataSetProvider_ClienteTipoReclamacao";
inline constexpr auto ProviderReclamacao = "DataSetProvider_Reclamacao";
inline constexpr auto ProviderAvaria = "DataSetProvider_Avaria";
inline constexpr auto ProviderConsultaCTe = "DataSetProvider_ConsultaCTe";

inline constexpr auto MetodoConcluir = "ConcluirReclamacao";
inline constexpr auto MetodoCancelar = "CancelarReclamacao";
inline constexpr auto MetodoGerarPagamento = "GerarPagamentoDeAvaria";
inline constexpr auto MetodoDeletarAvaria = "DeletarCadastroDeAvaria";

inline constexpr auto TelaTipos = "Form_ClienteTipoReclamacao";
inline constexpr auto TelaReclamacoes = "Form_RelatorioReclamacoesClientes";
inline constexpr auto TelaRelatorioReclamacoes = "Form_RelRecCliente";
inline constexpr auto TelaAvaria = "Form_Avaria";
inline constexpr auto TelaRelatorioAvarias = "Form_AvariaRelatorio";
// the service centre records and concludes complaints too
inline constexpr auto TelaCentralDeAtendimento = "Form_CentralDeAtendimento";

// ---- the service centre's four searches: built on the server from the options the screen
// sends (a CBOR map), each served by its area's read-only provider (attendances by the
// complaint provider, which the centre also writes through)
inline constexpr auto MetodoPesquisaDaCentral = "PesquisaCentralDeAtendimento";
inline constexpr auto AreaColeta = "COLETA";
inline constexpr auto AreaEntrega = "ENTREGA";
inline constexpr auto AreaAtendimento = "ATENDIMENTO";
inline constexpr auto AreaCotacao = "COTACAO";
inline constexpr auto ProviderCentralColeta = "DataSetProvider_CentralColeta";
inline constexpr auto ProviderCentralRE = "DataSetProvider_CentralRE";
inline constexpr auto ProviderCentralCotacao = "DataSetProvider_CentralCotacao";
// ---- the delivery-list panel of the centre: the pickup being added, by origin branch and number,
// with its sender; the bill's recipient city
inline constexpr auto ColetaParaAdicao =
    "Select Col.FilialLancamento, Col.Controle, Col.FilialOrigem, Col.Coleta, Col.SerieDaColeta, Col.CnpjRemetente, Col.Peso, "
    "Col.Volumes, Col.SituacaoDaColeta, Cli.RazaoSocial From COLETA Col, CLIENTE Cli Where Col.CnpjRemetente = Cli.Cnpj And "
    "FilialOrigem = :Filial and Coleta = :Coleta";
inline constexpr auto CidadeDoConhecimento =
    "select Des.Cidade, Des.Uf from cliente Des inner join conhecimento c on c.CnpjDestinatario = Des.Cnpj where "
    "C.FilialLancamento = :FilialLancamento and C.Controle = :Controle";
inline constexpr auto ProviderListasAbertas = "DataSetProvider_RENova";
inline constexpr auto ProviderParcerias = "DataSetProvider_ConsultaREParceria";
inline constexpr auto LinhasDeConhecimento = "SQLDataSet_RECNova";
inline constexpr auto LinhasDeColeta = "SQLDataSet_RECLNova";
inline constexpr auto LinhasDaParceria = "SQLDataSet_REParceriaCnh";

// the login's last delivery search, which the bill detail (ConsultaCtrcNovo) is checked against
inline constexpr auto PesquisaDeEntregasGuardada = "CentralDeAtendimento.PesquisaDeEntregas";

// ---- complaint types
inline constexpr auto Tipos = "Select * from CLIENTETIPODERECLAMACAO";
// the typed text is a literal prefix: its "%", "_" and "\" are escaped (escapaPrefixo)
inline constexpr auto TiposPorDescricao = "Select * from CLIENTETIPODERECLAMACAO where DescricaoReclamacao like :P0 escape '\\'";
inline constexpr auto TiposDoDocumento =
    "Select * from CLIENTETIPODERECLAMACAO where (ColetaOuCtrc<>:P0 and (ColetaOuCtrc=:P1 or ColetaOuCtrc=:P2))";
inline constexpr auto TipoPorCodigo = "Select * from CLIENTETIPODERECLAMACAO where CodigoDaReclamacao=:P0";

// ---- complaints: the base and one statement per search mode
#define CV_RECLAMACAO_BASE                                                                                                        \
    "Select CR.*, C.RazaoSocial,CNH.DataDeEntrega,CNH.PrevisaoDeEntrega,COL.DataDaColeta,COL.SituacaoDaColeta,CNH.DataDeEmissao, " \
    "COL.PedidoDataHora from CLIENTERECLAMACAO CR left join CLIENTE C on (CR.Cnpj=C.Cnpj) left join CONHECIMENTO CNH on "         \
    "(CR.FilialLancamentoCtrcOuColeta=CNH.FilialLancamento and CR.ControleCtrcOuColeta=CNH.Controle) left join COLETA COL on "      \
    "(CR.FilialLancamentoCtrcOuColeta=COL.FilialLancamento and CR.ControleCtrcOuColeta=COL.Controle)"
inline constexpr auto ReclamacoesAguardando = CV_RECLAMACAO_BASE " where FilialDestinoDaReclamacao=:P0 and CR.Situacao=:P1";
inline constexpr auto ReclamacaoPorNumero = CV_RECLAMACAO_BASE " where CR.Controle=:P0";
inline constexpr auto ReclamacaoPorChave = CV_RECLAMACAO_BASE " where CR.FilialLancamento=:P0 and CR.Controle=:P1";
inline constexpr auto ReclamacoesDoCliente = CV_RECLAMACAO_BASE " where C.RazaoSocial=:P0 and CR.Data>=:P1 and CR.Data<=:P2 Order by CR.Data";
inline constexpr auto ReclamacoesDoDocumento =
    CV_RECLAMACAO_BASE " where CR.FilialLancamentoCtrcOuColeta=:P0 and CR.Documento=:P1 and CR.Tipo=:P2 Order by CR.Data";
inline constexpr auto ReclamacoesDoPeriodo = CV_RECLAMACAO_BASE " where CR.Data>=:P0 and CR.Data<=:P1 Order by CR.Data";
// the service centre's attendance search, which the server continues with its conditions
inline constexpr auto ReclamacoesDaCentral = CV_RECLAMACAO_BASE " where CR.Controle>'0'";
// an empty dataset to insert into
inline constexpr auto ReclamacaoNenhuma = CV_RECLAMACAO_BASE " where CR.Controle is Null";
#undef CV_RECLAMACAO_BASE
inline constexpr auto LinhasR =
    "Select * from CLIENTERECLAMACAOLINHA where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "ReclamacaoSolucao='RECLAMACAO' Order by Sequencia";
inline constexpr auto LinhasS =
    "Select * from CLIENTERECLAMACAOLINHA where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "ReclamacaoSolucao='SOLUCAO' Order by Sequencia";

// the document a complaint refers to, in its branch, by its number
inline constexpr auto ColetaDoDocumento =
    "Select FilialLancamento,Controle,DataDaColeta,SituacaoDaColeta from COLETA where FilialLancamento=:P0 and Coleta=:P1";
inline constexpr auto ConhecimentoDoDocumento =
    "Select FilialLancamento,Controle,DataDeEntrega,PrevisaoDeEntrega from Conhecimento where FilialLancamento=:P0 and Conhecimento=:P1";
inline constexpr auto ClienteComContato =
    "Select C.RazaoSocial,CC.Nome,CC.Contato from CLIENTE C left join CLIENTECONTATO CC on (C.Cnpj=CC.Cnpj and CC.TipoDeContato=:P0) "
    "where C.Cnpj=:P1";
inline constexpr auto RazaoDoCliente = "Select RazaoSocial From CLIENTE Where Cnpj = :P0";
// in code order on both engines, so the first item is the same everywhere
inline constexpr auto Filiais = "Select Filial,Sigla from FILIAL where Filial<>:P0 Order by Filial";

// the stored complaint the server's rules read
inline constexpr auto ReclamacaoGravada =
    "Select Situacao, FilialDestinoDaReclamacao, InfomacaoOuReclamacao from CLIENTERECLAMACAO where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";

// ---- damages: the view with its three modes, the bill look-up
#define CV_AVARIA_COLUNAS                                                                                                            \
    "CTe.Conhecimento, CTe.DataDeEmissao, CTe.DataDeEntrega, CTe.CnpjRemetente, CTe.CnpjDestinatario, CTe.CnpjResponsavelPeloFrete, " \
    "CTe.CifFob, CTe.CnpjConsignatario, CTe.CnpjRedespacho, CTe.Volumes VolumesTotal, CTe.Peso PesoTotal, CTe.PesoCubado, "          \
    "CTe.ValorDaNota, CTe.FreteTotal, CTe.FreteSeguro, Rem.RazaoSocial RazaoSocialRem, Rem.Cidade CidadeRem, Rem.Uf UfRem, "        \
    "Des.RazaoSocial RazaoSocialDes, Des.Cidade CidadeDes, Des.Uf UfDes, VMC.Filial FilialViagem, VMC.NumeroDaViagem, VMC.Serie, "  \
    "VMC.Manifesto, V.Placa PlacaViagem, V.Emissao EmissaoViagem, V.Conferente, V.Arrumador, V.Lacre, VM.DataHoraChegada, "          \
    "Mot.Nome NomeMot, Mot.Telefone TelefoneMot, Mot.Celular CelularMot, Mot.Rg RgMot, Pro.Nome NomePro, Pro.Telefone TelefonePro, " \
    "Pro.Celular CelularPro, Vei.Cor, Vei.Ano, Vei.Registro, VMa.Descricao, VTi.Descricao DescricaoTipo, REC.Filial FilialRE, "       \
    "REC.Serie SerieRE, REC.RelacaoDeEntrega, RE.Emissao EmissaoRE, RE.Placa PlacaRE, MRE.Nome MotoristaRE, "                       \
    "MRE.Telefone TelefoneMotRE, MRE.Celular CelularMotRE, MRE.Rg RgMotRE, VRE.Cor CorRE, VRE.Ano AnoRE, VRE.Registro RegistroRE, "   \
    "VMaRE.Descricao DescricaoRE, VTiRE.Descricao DescricaoTipoRE "
#define CV_AVARIA_JUNCOES                                                                                                              \
    "left join Cliente Rem on (CTe.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (CTe.CnpjDestinatario=Des.Cnpj) "                  \
    "left join ViagemManifestoConhecimento VMC on (VMC.FilialLancamento=CTe.FilialLancamento and VMC.Controle=CTe.Controle) "          \
    "left join ViagemManifesto VM on (VM.Filial=VMC.Filial and VM.Serie=VMC.Serie and VM.NumeroDaViagem=VMC.NumeroDaViagem and "      \
    "VM.Manifesto=VMC.Manifesto) left join Viagem V on (V.Filial=VMC.Filial and V.NumeroDaViagem=VMC.NumeroDaViagem) "                \
    "left join MotoristaProprietario Mot on (Mot.CnpjCpf=V.Motorista) left join MotoristaProprietario Pro on (Pro.CnpjCpf=V.Proprietario) " \
    "left join Veiculo Vei on (Vei.Placa=V.Placa) left join VeiculoMarca VMa on (VMa.Marca=Vei.Marca) "                                \
    "left join VeiculoTipo VTi on (VTi.Tipo=Vei.Tipo) "                                                                                \
    "left join RelacaoDeEntregaConhecimento REC on (REC.FilialLancamento=CTe.FilialLancamento and REC.Controle=CTe.Controle) "         \
    "left join RelacaoDeEntrega RE on (RE.Filial=REC.Filial and RE.Serie=REC.Serie and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega) "     \
    "left join MotoristaProprietario MRE on (MRE.CnpjCpf=RE.Motorista) left join Veiculo VRE on (VRE.Placa=RE.Placa) "                 \
    "left join VeiculoMarca VMaRE on (VMaRE.Marca=VRE.Marca) left join VeiculoTipo VTiRE on (VTiRE.Tipo=VRE.Tipo) "
#define CV_AVARIA_BASE "Select A.*, " CV_AVARIA_COLUNAS "from Avaria A left join Conhecimento CTe on (A.FilialLancamento=CTe.FilialLancamento and A.Controle=CTe.Controle) " CV_AVARIA_JUNCOES
inline constexpr auto AvariaPesquisa = CV_AVARIA_BASE " where A.Filial=:Filial and A.Lancamento=:Lancamento";
inline constexpr auto AvariaSomenteAbrir = CV_AVARIA_BASE " where A.Filial is Null";
inline constexpr auto AvariasAbertas = CV_AVARIA_BASE " where A.Filial=:Filial and A.Situacao=:Situacao";
inline constexpr auto ConsultaCTe =
    "Select CTe.FilialLancamento, CTe.Controle, " CV_AVARIA_COLUNAS "from Conhecimento CTe " CV_AVARIA_JUNCOES
    " where CTe.FilialLancamento=:FilialLancamento and CTe.SerieDoConhecimento=:SerieDoConhecimento and CTe.Conhecimento=:Conhecimento ";
#undef CV_AVARIA_BASE
#undef CV_AVARIA_JUNCOES
#undef CV_AVARIA_COLUNAS
inline constexpr auto AvariaNFe = "Select * from AvariaNFe where Filial=:Filial and Lancamento=:Lancamento Order by NotaFiscal";
inline constexpr auto AvariaCTeNFe =
    "Select FilialLancamento, Controle, NotaFiscal, Volumes, Peso, ValorDaNota from ConhecimentoNotaFiscal where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle Order by NotaFiscal";
inline constexpr auto AvariaDoConhecimento = "Select Filial,Lancamento from Avaria where FilialLancamento=:FilialLancamento and Controle=:Controle ";
// one of the bill's invoices, whatever their own series (the bill's is "UNI")
inline constexpr auto NotaDoConhecimento =
    "Select FilialLancamento from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "NotaFiscal=:NotaFiscal";
inline constexpr auto ConfiguracaoDoLancamento =
    "Select LA.*, PC.Descricao DescricaoPC, PC.Conta ContaPC,CC.Descricao DescricaoCC, CC.Conta ContaCC from "
    "LancamentoAutomaticoContaECusto LA left join PlanoDeContas PC on (LA.IdPlanoDeConta=PC.ID) left join CentroDeCusto CC on "
    "(LA.IdCentroDeCusto=CC.ID) where Filial=:Filial and TipoDeLancamento=:TipoDeLancamento";

// the damage report: one row per damaged invoice
inline constexpr auto RelatorioDeAvarias =
    "Select A.Filial,A.Lancamento,A.FilialLancamento,A.Controle,A.Emissao,A.Pagamento,A.CnpjIndenizado,A.ValorDaIndenizacao,A.Situacao,"
    "C.RazaoSocial, C.Cidade, C.Uf, CTe.Conhecimento, ANFe.NotaFiscal,ANFe.TipoDeAvaria,ANFe.VolumesAvariados,ANFe.Valor,"
    "ANFe.DescricaoMercadoriaIndenizada,F.Sigla from Avaria A left join AvariaNFe ANFe on (ANFe.Filial=A.Filial and "
    "ANFe.Lancamento=A.Lancamento) left join Conhecimento CTe on (A.FilialLancamento=CTe.FilialLancamento and A.Controle=CTe.Controle) "
    "left join Cliente C on (A.CnpjIndenizado=C.Cnpj) left join Filial F on (A.Filial=F.Filial) where A.Emissao between :DataInicial "
    "and :DataFinal and ANfe.NotaFiscal<>:NotaFiscal ";

} // namespace cv::service::consultas
