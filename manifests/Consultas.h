/*
 * Holds the SQL as compile-time text, some of it whole statements and some of it pieces that the
 * caller joins. A head ends in "where " or "and " and is valid only once a condition follows; the
 * conditions carry the parameter numbers that fit after their head, so the order of joining
 * matters. Macros hold column lists shared by several statements, because adjacent literals can be
 * merged by the compiler while constexpr pointers cannot, and each macro is undefined after its
 * last use. Several updates put the expected state in their where clause, so the count of changed
 * rows tells whether they took effect.
 */
#pragma once
// The SQL texts of the trip and manifest screens and of their part of the server, each with its
// name, in the common dialect of both engines; typed values and dates always travel as
// parameters.

namespace cv::manifests::consulta {

// --- the trip packet -------------------------------------------------------------------------
// The emission screen opens the packet empty, then loads one trip by its key.
#define CV_COLUNAS_DA_VIAGEM                                                                                                 \
    "Select V.Filial,V.NumeroDaViagem,V.Placa,V.SegundaPlaca,V.SegundoProprietario,V.Motorista,V.Proprietario,V.Emissao,"     \
    "V.DataSaida,V.HoraSaida,V.DataPrevisaoChegada,V.HoraPrevisaoChegada,V.Conferente,V.Arrumador,V.Lacre,V.Situacao,M.Nome "
// The condition on Filial, part of the trip's key, is there to return the columns without rows,
// which gives the screen an empty packet to insert into. Filial has no prefix, so the driver table
// must not have a column by that name.
inline constexpr auto ViagemVazia =
    CV_COLUNAS_DA_VIAGEM "From VIAGEM V, MOTORISTAPROPRIETARIO M where V.Motorista=M.CnpjCpf and Filial is Null";
// The left join keeps a trip whose driver is not registered; Nome is then null. The columns are
// the same as in ViagemVazia, so a loaded packet has the same fields as the empty one.
inline constexpr auto ViagemPorChave =
    CV_COLUNAS_DA_VIAGEM "From VIAGEM V left join MOTORISTAPROPRIETARIO M on (M.CnpjCpf=V.Motorista) where Filial=:P0 and "
                         "NumeroDaViagem=:P1";
#undef CV_COLUNAS_DA_VIAGEM
// The nested levels of DataSetProvider_ViagemNovo.
inline constexpr auto ManifestosDaViagem =
    "Select * from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem Order By Serie, Manifesto";
// Linha keeps the observation lines in the order of their numbers; without the ordering the text
// could come back shuffled.
inline constexpr auto ObservacoesDaViagem =
    "Select * from ViagemObservacao where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem Order By Linha";
// The parameters have the names of the manifest's key columns. All four are needed, because the
// same manifest number can exist in another series or branch.
inline constexpr auto ConhecimentosDoManifesto =
    "Select * from ViagemManifestoConhecimento where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie "
    "and Manifesto=:Manifesto Order By FilialLancamento, Controle";
// Same key as ConhecimentosDoManifesto, for the products carried by the manifest.
inline constexpr auto ProdutosDoManifesto =
    "Select * from ViagemManifestoProduto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie "
    "and Manifesto=:Manifesto Order By CodigoDoProduto";
// The MDF-e screens' levels (DataSetProvider_Viagem): the manifest with the destination's IBGE
// code, the bills with the bill's own columns beside the manifest row's.
inline constexpr auto ManifestosDaViagemMDFe =
    "Select VM.*, (Select Min(IBGE.CodigoIBGE) from Cidade IBGE where IBGE.Cidade=VM.CidadeDestino and "
    "IBGE.Uf=VM.UfDestino) IBGEDestino from ViagemManifesto VM where VM.Filial=:Filial and "
    "VM.NumeroDaViagem=:NumeroDaViagem Order By VM.Serie, VM.Manifesto";
// Mixes two moments: Peso, Volumes, FreteTotal and ValorDaNota come from the manifest row, while
// PesoCubado, FreteIcms and DACTE come from the bill as it is now. Cliente is joined twice, as
// sender and as recipient. With left joins, a manifest row whose bill or party is not found still
// comes, with nulls in those columns.
inline constexpr auto ConhecimentosDoManifestoMDFe =
    "Select VMC.Filial,VMC.NumeroDaViagem,VMC.Serie,VMC.Manifesto,VMC.FilialLancamento,VMC.Controle,VMC.Peso,"
    "C.PesoCubado,VMC.Volumes,VMC.FilialDestino,VMC.Conhecimento,C.SerieDoConhecimento,C.DataDeEmissao,C.CnpjRemetente,"
    "C.CnpjDestinatario,Rem.RazaoSocial RazaoSocialRem,Des.RazaoSocial RazaoSocialDes,C.DACTE,VMC.FreteTotal,C.FreteIcms,"
    "VMC.ValorDaNota,VMC.Usuario from ViagemManifestoConhecimento VMC "
    "left join Conhecimento C on (C.FilialLancamento=VMC.FilialLancamento and C.Controle=VMC.Controle) "
    "left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario) "
    "where VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and VMC.Manifesto=:Manifesto "
    "Order By VMC.FilialLancamento, VMC.Controle";

// --- trip search -----------------------------------------------------------------------------
inline constexpr auto PesquisaDeViagem =
    "Select V.Filial,V.NumeroDaViagem,V.Placa,V.SegundaPlaca,V.Emissao,V.Situacao,M.Nome from VIAGEM V "
    "left join MOTORISTAPROPRIETARIO M on (M.CnpjCpf=V.Motorista) where ";
// Every mode starts with the branch: the session's on the emission screen, any ("%%") on the
// search screen.
inline constexpr auto CondicaoDaFilial = "V.Filial=:P0";
// Uses like so that "%%" matches any branch. It takes the same P0 as CondicaoDaFilial, so the
// conditions below fit after either of them.
inline constexpr auto CondicaoDeTodasAsFiliais = "V.Filial like :P0";
// This and the next four conditions follow the branch condition: each begins with " and " and
// numbers its parameters from P1. For example, PesquisaDeViagem + CondicaoDaFilial +
// CondicaoNumero ends in "where V.Filial=:P0 and V.NumeroDaViagem=:P1".
inline constexpr auto CondicaoNumero = " and V.NumeroDaViagem=:P1";
// P1 is the situation's stored text, compared whole.
inline constexpr auto CondicaoSituacao = " and V.Situacao=:P1";
// Both ends of the period are included. P1 is the driver's document number, not the name, so the
// period moves to P2 and P3.
inline constexpr auto CondicaoMotorista = " and V.Motorista=:P1 and V.Emissao>=:P2 and V.Emissao<=:P3";
// Same numbering as CondicaoMotorista, with the plate in P1. Only the first plate is compared, not
// SegundaPlaca.
inline constexpr auto CondicaoPlaca = " and V.Placa=:P1 and V.Emissao>=:P2 and V.Emissao<=:P3";
// With no other value to filter by, the period starts at P1 here and not at P2.
inline constexpr auto CondicaoPeriodo = " and V.Emissao>=:P1 and V.Emissao<=:P2";
// A complete statement, unlike PesquisaDeViagem. The join is an inner one, so a trip appears only
// when its driver is in MOTORISTAPROPRIETARIO.
inline constexpr auto ViagensAbertas =
    "Select V.Filial,V.NumeroDaViagem,V.Placa,V.SegundaPlaca,V.Emissao,V.Situacao, M.Nome from VIAGEM V, "
    "MOTORISTAPROPRIETARIO M where V.Motorista=M.CnpjCpf and V.Filial=:P0 and V.Situacao=:P1 ";

// --- opening and the manifest tab ------------------------------------------------------------
inline constexpr auto CodigoDaCidade = "Select CodigoDaCidade From CIDADE where Cidade=:Cidade and Uf=:Uf ";
// One row per branch; a null limit and a missing branch are different results, the second giving
// no row.
inline constexpr auto LimiteDeEmbarque = "Select LimiteEmbarqueSeguro from Filial where Filial=:Filial";
// One branch can have several series for a form type, each with its own layout code.
inline constexpr auto SeriesDaFilial =
    "Select Filial,Serie,CodigoDoFormulario from FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario=:P1";
// Leaves out the series given in P2. A row whose Serie is null is left out as well, since a
// comparison with null is not true in SQL.
inline constexpr auto SeriesDaFilialSemVia =
    "Select Filial,Serie,CodigoDoFormulario from FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario=:P1 and Serie<>:P2";
// Every branch except the one given, so a manifest cannot be addressed to its own origin through
// this list.
inline constexpr auto FiliaisDestino = "Select Filial,Sigla from FILIAL where Filial<>:P0";
// City and state are matched together because the same city name can exist in two states. A branch
// whose pair is not in Cidade gives no row.
inline constexpr auto CidadeDaFilial =
    "Select Cidade.CodigoDaCidade, Cidade.Cidade, Cidade.Uf from Filial inner join Cidade on (Cidade.Cidade=Filial.Cidade "
    "and Cidade.Uf=Filial.UF) where Filial.Filial=:Filial ";
// The list leaves out the state given in P0, in alphabetical order.
inline constexpr auto Estados = "Select Uf from Estado where Uf<>:P0 Order by Uf";
// The parameter is called Chave but is compared with Cnpj.
inline constexpr auto Parceiro = "select Cnpj, Cidade, Uf from Cliente where Cnpj=:Chave ";
// Sums the bills' present values from Conhecimento, not the copies on the manifest rows, and only
// for the series asked for: a trip with two series needs two calls. A sum over no rows still
// returns one row, with nulls in place of zeros.
inline constexpr auto TotalDaViagem =
    "Select Sum(C.FreteTotal) FreteTotal ,Sum(C.ValorDaNota) ValorDaNota, Sum(C.Volumes) Volumes, Sum(C.Peso) Peso "
    "from ViagemManifestoConhecimento VMC left join Conhecimento C on (VMC.FilialLancamento=C.FilialLancamento and "
    "VMC.Controle=C.Controle) where VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie ";

// --- vehicle checks --------------------------------------------------------------------------
inline constexpr auto VeiculoAtivoComMotorista =
    "Select M.Nome,V.Proprietario,V.Motorista,V.VeiculoAtivo from MOTORISTAPROPRIETARIO M, VEICULO V "
    "where M.CnpjCpf=V.Motorista and V.Placa=:P0";
// MotoristaProprietario is joined twice, as MP for the owner and MM for the driver. All joins are
// left ones, so a vehicle without make, type or registered people is still found.
inline constexpr auto VeiculoComNomes =
    "Select V.Placa, V.Proprietario,V.Motorista, MP.Nome NomeProprietario, MM.Nome NomeMotorista, V.Marca, "
    "VM.Descricao DescricaoMarca,VT.Tipo,VT.Descricao DescricaoTipo from Veiculo V left join MotoristaProprietario MP on "
    "(V.Proprietario=MP.CnpjCpf) left join MotoristaProprietario MM on (V.Motorista=MM.CnpjCpf) left join VeiculoMarca VM on "
    "(V.Marca=VM.Marca) left join VeiculoTipo VT on (V.Tipo=VT.Tipo) where V.Placa=:Placa";
// No join with the driver here, so a vehicle with no registered driver is found too.
inline constexpr auto SegundoVeiculo = "Select Proprietario, VeiculoAtivo from Veiculo where Placa=:P0";
// No row means the plate is not registered, which is different from a row that says the vehicle is
// not active.
inline constexpr auto VeiculoAtivo = "Select VeiculoAtivo from Veiculo where Placa=:P0";

// --- the bill entry: the bill with its boarding row, by number or by bar code -------------
#define CV_CONHECIMENTO_A_EMBARCAR                                                                                           \
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.Conhecimento,Cnh.Peso,Cnh.ValorDaNota,Cnh.Volumes,Cnh.FreteTotal,"          \
    "AEmb.FilialAtual,AEmb.FilialDestino,AEmb.Situacao From CONHECIMENTO Cnh Left Join CONHECIMENTOAEMBARCAR AEmb on "       \
    "(AEmb.FilialLancamento=Cnh.FilialLancamento and AEmb.Controle=Cnh.Controle) where "
// The number is unique only with its origin branch and series. No row means there is no such bill;
// a row with null AEmb columns means the bill exists but has no boarding row.
inline constexpr auto ConhecimentoPorNumero =
    CV_CONHECIMENTO_A_EMBARCAR "(Cnh.FilialOrigem=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.Conhecimento=:P2) ";
// Finds the bill by its internal key, the branch of entry and Controle, where
// ConhecimentoPorNumero uses the printed number and the branch of origin. The two branches are
// separate columns and can differ.
inline constexpr auto ConhecimentoPorCodigoDeBarras =
    CV_CONHECIMENTO_A_EMBARCAR "(Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle) ";
// The "DACTE" mode finds the bill by the access key CT-e issuing stored on it.
inline constexpr auto ConhecimentoPorDacte = CV_CONHECIMENTO_A_EMBARCAR "Cnh.DACTE=:DACTE ";
#undef CV_CONHECIMENTO_A_EMBARCAR

// The MDF-e screen's CT-e look-up: the bill with its parties, by access key or by number.
#define CV_CTE_DO_MDFE                                                                                                         \
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.Conhecimento,Cnh.Peso,Cnh.ValorDaNota,Cnh.Volumes,Cnh.FreteTotal,"          \
    "AEmb.FilialAtual,AEmb.FilialDestino,AEmb.Situacao, C.RazaoSocial RazaoSocialRem, D.RazaoSocial RazaoSocialDes, "         \
    "Cnh.SerieDoConhecimento, Cnh.PesoCubado,Cnh.DataDeEmissao,Cnh.DACTE,Cnh.FreteIcms,Cnh.CnpjRemetente,"                    \
    "Cnh.CnpjDestinatario From CONHECIMENTO Cnh left join Cliente C on (Cnh.CnpjRemetente=C.Cnpj) left join Cliente D on "   \
    "(Cnh.CnpjDestinatario=D.Cnpj) left Join CONHECIMENTOAEMBARCAR AEmb on (AEmb.FilialLancamento=Cnh.FilialLancamento and " \
    "AEmb.Controle=Cnh.Controle) where "
// DACTE holds the access key, so one value identifies the bill without branch or series.
inline constexpr auto CTePorChave = CV_CTE_DO_MDFE "(Cnh.DACTE=:DACTE) ";
// The branch here is FilialLancamento, whereas ConhecimentoPorNumero compares FilialOrigem; the
// two searches are not interchangeable.
inline constexpr auto CTePorNumero = CV_CTE_DO_MDFE
    "(Cnh.FilialLancamento=:FilialLancamento and Cnh.SerieDoConhecimento=:SerieDoConhecimento and "
    "Cnh.Conhecimento=:Conhecimento) ";
#undef CV_CTE_DO_MDFE

// The invoice panel: invoices waiting at the branch (with the issuer when asked), then anywhere;
// the bill of the invoice by its number.
#define CV_NOTAS_A_EMBARCAR                                                                                                  \
    "Select CAEmb.FilialAtual, Nfs.FilialLancamento, Nfs.Controle, Nfs.Cnpj, Nfs.NotaFiscal, Nfs.Volumes, Nfs.Peso, "          \
    "Nfs.ValorDaNota, CAEmb.Situacao, Cnh.FreteTotal, Cnh.FilialDestino From ConhecimentoNotaFiscal Nfs Left Join "           \
    "ConhecimentoAEmbarcar CAEmb On (Nfs.FilialLancamento=CAEmb.FilialLancamento and Nfs.Controle=CAEmb.Controle) Left Join " \
    "Conhecimento Cnh On (Nfs.FilialLancamento=Cnh.FilialLancamento and Nfs.Controle=Cnh.Controle) Left Join Cliente Cli On " \
    "(Nfs.Cnpj=Cli.Cnpj) where "
// The parameters are P0 for the branch and P2 for the invoice number, with no P1, so they must be
// set by these names. The conditions on CAEmb also drop invoices whose bill has no boarding row,
// in spite of the left join.
inline constexpr auto NotasAguardandoNaFilial =
    CV_NOTAS_A_EMBARCAR "CAEmb.FilialAtual=:P0 and CAEmb.Situacao in ('AGUARDANDO ENTREGA','AGUARDANDO EMBARQUE') and "
                        "Nfs.NotaFiscal=:P2";
// Goes after NotasAguardandoNaFilial when the issuer is known; two issuers can use the same
// invoice number. The leading space keeps it apart from the text before it.
inline constexpr auto ENotaDoEmitente = " and Nfs.Cnpj=:P3";
// The invoice number is P0 here, not P2 as in NotasAguardandoNaFilial. FilialAtual in the result
// tells where each invoice is.
inline constexpr auto NotasAguardando =
    CV_NOTAS_A_EMBARCAR "CAEmb.Situacao in ('AGUARDANDO ENTREGA','AGUARDANDO EMBARQUE') and Nfs.NotaFiscal=:P0";
#undef CV_NOTAS_A_EMBARCAR
// Gives the three values that ConhecimentoPorNumero takes, so an invoice found in the panel can
// continue as a search by bill number.
inline constexpr auto NumeroDoConhecimentoDaNota =
    "select FilialOrigem, SerieDoConhecimento, Conhecimento from Conhecimento where FilialLancamento=:Filial and "
    "Controle=:Controle ";

// --- the MDF-e emission screen ----------------------------------------------------------------
// The trip with its manifest's MDF-e state; opened empty, searches and reloads replace the
// condition after "where ". The manifest's situation is renamed: the trip has its own.
inline constexpr auto ViagemMDFe =
    "Select V.*, Mot.Nome NomeDoMotorista, Pro.Nome NomeDoProprietario, Ori.Sigla SiglaOri, Des.Sigla SiglaDes, "
    "VMA.XML_MDFe, SE.DescricaoDoErro,VMA.Manifesto,VMA.Situacao SituacaoDoManifesto from Viagem V left join ViagemManifesto VMA "
    "on (V.Filial=VMA.Filial and V.NumeroDaViagem=VMA.NumeroDaViagem) left join MotoristaProprietario Mot on "
    "(Mot.CnpjCpf=V.Motorista) left join MotoristaProprietario Pro on (Pro.CnpjCpf=V.Proprietario) left join "
    "MotoristaProprietario SPro on (SPro.CnpjCpf=V.SegundoProprietario) left join Veiculo Vei on (Vei.Placa=V.Placa) left "
    "join VeiculoMarca VM on (VM.Marca=Vei.Marca) left join VeiculoTipo VT on (VT.Tipo=Vei.Tipo) left join Filial Ori on "
    "(V.Filial=Ori.Filial) left join Filial Des on (VMA.FilialDestino=Des.Filial) left join SpedErros SE on "
    "(VMA.CodigoDoErroMDFe=SE.CodigoDoErro and (SE.Sped=:Sped1 or SE.Sped=:Sped2)) where ";
// Follows the "where " of ViagemMDFe to open the packet with its columns and no rows.
inline constexpr auto ViagemMDFeVazia = "V.Filial is null";
// Ends in "and ", so one more condition has to follow. With the period and the plate the text
// reads: V.Filial=:Filial and VMA.Serie=:Serie and V.Emissao between :Inicio and :Fim and
// V.Placa=:Placa. The condition on VMA.Serie also leaves out trips without a manifest.
inline constexpr auto ViagemMDFePesquisa = "V.Filial=:Filial and VMA.Serie=:Serie and ";
// Optional middle piece; it also ends in "and ". The between includes both :Inicio and :Fim.
inline constexpr auto ViagemMDFePeriodo = " V.Emissao between :Inicio and :Fim and ";
// Case and accents ignored on both engines.
inline constexpr auto ViagemMDFeMotorista = " upper(semacento(Mot.Nome)) like upper(semacento(:Motorista)) ";
// One of the closing conditions: nothing after it is needed, and its leading space is harmless
// after "and ".
inline constexpr auto ViagemMDFePlaca = " V.Placa=:Placa";
// Compares the number on the manifest row, which the join makes equal to that of the trip.
inline constexpr auto ViagemMDFeNumero = " VMA.NumeroDaViagem=:NumeroDaViagem";
// The branch and series come from ViagemMDFePesquisa; the manifest number alone would not identify
// a manifest.
inline constexpr auto ViagemMDFeManifesto = " VMA.Manifesto=:Manifesto";
// Searches by the key stored in the DAMDFE column of the manifest.
inline constexpr auto ViagemMDFeDamdfe = " VMA.DAMDFE=:DAMDFE";
// Complete by itself after "where ", unlike ViagemMDFePesquisa: branch, series and number select
// the manifest directly.
inline constexpr auto ViagemMDFeDoManifesto = "V.Filial=:Filial and VMA.Serie=:Serie and VMA.Manifesto=:Manifesto ";
inline constexpr auto XMLDoCTe =
    "Select CTEAlterado,XMLFisco,XML_CTe from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Returns the two values under which Cidade is keyed in the look-ups above.
inline constexpr auto CidadeUfDaFilial = "Select Cidade,Uf from Filial where Filial=:Filial";
// Takes two states to leave out. If only one is to go, the same value can be given twice; a null
// in either would return no state at all, because the comparison is then never true.
inline constexpr auto EstadosDoMDFe = "Select Uf from Estado where Uf<>:Uf1 and Uf<>:Uf2";
// Brings the IBGE code with each name, so the choice of a city already supplies its code.
inline constexpr auto CidadesDoEstado = "Select Cidade,CodigoIBGE from Cidade where Uf=:Uf";
// Same list as FiliaisDestino, with a named parameter in place of P0.
inline constexpr auto FiliaisDoMDFe = "Select Filial,Sigla from Filial where Filial<>:Filial";
// Returns the plate it was given, so the only news is whether a row comes back.
inline constexpr auto PlacaDoVeiculo = "Select Placa from Veiculo where Placa=:Placa";

// --- the manifest printing screen -----------------------------------------------------------
inline constexpr auto FiliaisDaImpressao = "Select Filial,Sigla from Filial";
// Not valid by itself: it ends in "and " and joins trip and manifest by branch only. The rest of
// that join, the trip number, is in ManifestosDoPeriodo and ManifestosDaViagemImpressao. Without
// one of them each manifest would be paired with every trip of its branch.
inline constexpr auto ManifestosParaImpressao =
    "Select Via.Placa, Via.Emissao,ViaMan.*, FilOri.Sigla SiglaOrigem, FilDes.Sigla SiglaDestino from VIAGEMMANIFESTO ViaMan, "
    "VIAGEM Via, FILIAL FilOri, FILIAL FilDes where ViaMan.Filial=FilOri.Filial and ViaMan.FilialDestino=FilDes.Filial and "
    "Via.Filial=ViaMan.Filial and ";
// Uses P0 and P1 for the period, both days included, and ends in a space so that one of the three
// filters below can follow directly.
inline constexpr auto ManifestosDoPeriodo =
    "(Via.NumeroDaViagem=ViaMan.NumeroDaViagem and Via.Emissao>=:P0 and Via.Emissao<=:P1) ";
// At most one of these three filters is added after ManifestosDoPeriodo; they share the name P2.
// Here P2 is the destination.
inline constexpr auto ManifestosDoDestino = "and ViaMan.FilialDestino=:P2";
// P2 is the origin and P3 the destination, so the destination's parameter is not the same one as
// in ManifestosDoDestino.
inline constexpr auto ManifestosDaOrigemEDestino = "and ViaMan.Filial=:P2 and ViaMan.FilialDestino=:P3";
// P2 is the origin here.
inline constexpr auto ManifestosDaOrigem = "and ViaMan.Filial=:P2";
// Takes the place of ManifestosDoPeriodo when one trip is asked for. Its parameters are named, so
// the P2 and P3 filters are not meant for it.
inline constexpr auto ManifestosDaViagemImpressao =
    "(Via.NumeroDaViagem=ViaMan.NumeroDaViagem and Via.NumeroDaViagem=:NumeroDaViagem and Via.Filial=:Filial) ";
// The layout of a manifest's series at its branch.
inline constexpr auto FormularioDoManifesto =
    "Select CodigoDoFormulario from FORMULARIOSERIEFILIAL where Filial=:Filial and Serie=:Serie and "
    "TipoDeFormulario=:TipoDeFormulario";

// --- deletion, products, details dialog ------------------------------------------------------
inline constexpr auto ContratoDaViagem =
    "Select FilialContrato,ControleContrato from Viagem where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";
// The description's own "%" and "_" are escaped with "\" by the caller.
#define CV_PRODUTO_COM_SALDO                                                                                                 \
    "select CLP.CodigoDoProduto, CLP.Descricao, CLP.Valor, PE.Saldo from CHECKLISTPRODUTO CLP left join "                      \
    "CHECKLISTPRODUTOESTOQUE PE on (PE.CodigoDoProduto=CLP.CodigoDoProduto and PE.Filial=:Filial) where "
// The branch is part of the join and not of the where clause, so a product with no stock row at
// that branch is still found, with a null Saldo.
inline constexpr auto ProdutoPorCodigo = CV_PRODUTO_COM_SALDO "CLP.CodigoDoProduto=:Texto";
// The C++ literal '\\' reaches the database as one backslash. Sent as "10\%%", the text finds
// descriptions starting with "10%"; as "10%%" it would find all that start with "10".
inline constexpr auto ProdutoPorDescricao = CV_PRODUTO_COM_SALDO "CLP.Descricao like :Texto escape '\\'";
#undef CV_PRODUTO_COM_SALDO
// Most columns have no table prefix, so a column of the same name added to the other table would
// make the query ambiguous. An invoice whose Cnpj is not in cliente does not appear.
inline constexpr auto NotasDoConhecimento =
    "select Cliente.Cnpj, RazaoSocial, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota, Conteudo from "
    "conhecimentonotafiscal, cliente where cliente.cnpj=conhecimentonotafiscal.cnpj and filiallancamento=:filiallancamento "
    "and controle=:controle";

// --- the server's side -----------------------------------------------------------------------
inline constexpr auto SituacaoDeEmbarque =
    "Select Situacao, Filial, Serie, Numero from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";
// The trip and manifest of a bill "EM VIAGEM", for the refusals that name them.
inline constexpr auto EmbarqueDaViagem =
    "Select AEmb.Filial, VMA.NumeroDaViagem, AEmb.Serie, AEmb.Numero from ConhecimentoAEmbarcar AEmb left join "
    "ViagemManifesto VMA on (VMA.Filial=AEmb.Filial and VMA.Serie=AEmb.Serie and VMA.Manifesto=AEmb.Numero) where "
    "AEmb.FilialLancamento=:FilialLancamento and AEmb.Controle=:Controle and AEmb.Situacao='EM VIAGEM'";
// Only a bill still waiting is taken: of two sessions loading it at once, the second finds it
// taken and changes nothing.
inline constexpr auto EmbarcaNoManifesto =
    "Update ConhecimentoAEmbarcar set Situacao='EM VIAGEM', Filial=:Filial, Serie=:Serie, Numero=:Numero "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao in ('AGUARDANDO EMBARQUE',"
    "'AGUARDANDO ENTREGA')";
// A bill with no boarding row made available again at the user's branch.
inline constexpr auto DisponibilizaParaEmbarque =
    "Insert Into CONHECIMENTOAEMBARCAR (FilialAtual,FilialLancamento,Controle,FilialOrigem,FilialDestino,Situacao) "
    "values (:FilialAtual,:FilialLancamento,:Controle,:FilialOrigem,:FilialDestino,'AGUARDANDO EMBARQUE') ";
// Count returns one row in any case, so the value is what matters: 0 is the case for which
// DisponibilizaParaEmbarque inserts a row.
inline constexpr auto TemLinhaDeEmbarque =
    "Select Count(*) from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Only a bill that this manifest still holds goes back to the boarding list.
inline constexpr auto DesembarcaDoManifesto =
    "Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO EMBARQUE', FilialAtual=:FilialAtual, Filial=NULL, Serie=NULL, "
    "Numero=NULL where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao='EM VIAGEM' and Filial=:Filial "
    "and Serie=:Serie and Numero=:Numero";
// Releases all bills of a manifest in one statement. The exists clause takes only bills still
// listed in ViagemManifestoConhecimento for this trip, so it has to run before those rows are
// deleted; afterwards it would change nothing. :Filial, :Serie and :Numero each appear twice and
// need the same value in both places.
inline constexpr auto DesembarcaOManifesto =
    "Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO EMBARQUE', FilialAtual=:FilialAtual, Filial=NULL, Serie=NULL, "
    "Numero=NULL where Situacao='EM VIAGEM' and Filial=:Filial and Serie=:Serie and Numero=:Numero and exists (select 1 "
    "from ViagemManifestoConhecimento VMC where VMC.FilialLancamento=ConhecimentoAEmbarcar.FilialLancamento and "
    "VMC.Controle=ConhecimentoAEmbarcar.Controle and VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and "
    "VMC.Serie=:Serie and VMC.Manifesto=:Numero)";
// One row per manifest, with its key inside the trip and its MDF-e code, enough to go through a
// trip's manifests without reading their full rows.
inline constexpr auto ManifestosDaViagemChaves =
    "Select Serie, Manifesto, CodigoDoErroMDFe from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";
// The same code as in ManifestosDaViagemChaves, for a single manifest.
inline constexpr auto CodigoMDFeDoManifesto =
    "Select CodigoDoErroMDFe from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie "
    "and Manifesto=:Manifesto";
// Reads in one go the situation and the contract's key, the two things on which changes to a trip
// depend; null contract columns mean that no contract is linked.
inline constexpr auto SituacaoDaViagem =
    "Select Situacao, FilialContrato, ControleContrato from Viagem where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";
// Has no condition on the present situation, so the count of changed rows shows that the trip
// exists and not that it could be cancelled. Such a check has to come before it.
inline constexpr auto CancelaViagem =
    "Update Viagem set Situacao='CANCELADO' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";
// Goes together with CancelaViagem: one without the other would leave trip and manifests in
// different situations. It marks every manifest of the trip.
inline constexpr auto CancelaManifestos =
    "Update ViagemManifesto set Situacao='CANCELADO' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";
// Distinct, because a bill listed on two manifests of the trip would otherwise come twice and be
// handled twice.
inline constexpr auto ConhecimentosDaViagem =
    "Select Distinct FilialLancamento, Controle from ViagemManifestoConhecimento where Filial=:Filial "
    "and NumeroDaViagem=:NumeroDaViagem";
inline constexpr auto ConhecimentosDoManifestoChaves =
    "Select Distinct FilialLancamento, Controle from ViagemManifestoConhecimento where Filial=:Filial "
    "and NumeroDaViagem=:NumeroDaViagem and Manifesto=:Manifesto";
// Gives 0 for a bill that does not exist; a row always comes back.
inline constexpr auto ConhecimentoExiste =
    "Select Count(*) from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Only a manifest still waiting for print is marked: a second call finds nothing to change.
inline constexpr auto MarcaManifestoImpresso =
    "Update ViagemManifesto set Situacao='DOCUMENTO IMPRESSO' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Serie=:Serie and Manifesto=:Manifesto and Situacao='AGUARDANDO IMPRESSAO'";
// Changes the bill only. Manifest rows keep the Peso copied when the bill was loaded, so after
// this ConhecimentosDoManifestoMDFe shows the old weight beside the new PesoCubado, while
// TotalDaViagem already sums the new weight.
inline constexpr auto AlteraPeso =
    "UpDate Conhecimento set Peso=:Peso, PesoCubado=:PesoCubado where FilialLancamento=:FilialLancamento and Controle=:Controle";

// --- trips the server makes itself (the load romaneio's generation) ---------------------------
inline constexpr auto DonosDoVeiculo = "Select Motorista, Proprietario from Veiculo where Placa=:Placa";
// Driver and owner are stored on the trip itself; DonosDoVeiculo supplies them from the plate. The
// trip comes first, then its manifest, then the bills, as each level carries the key of the one
// above.
inline constexpr auto GeraViagem =
    "Insert Into Viagem (Filial, NumeroDaViagem, Placa, Motorista, Proprietario, Emissao, Situacao, Usuario) values "
    "(:Filial, :NumeroDaViagem, :Placa, :Motorista, :Proprietario, :Emissao, :Situacao, :Usuario)";
// The load type is fixed as FRACIONADA for manifests made this way. Destination city and state are
// not filled in, only the destination branch.
inline constexpr auto GeraManifesto =
    "Insert Into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, CargaFracionadaOuCompleta, Emissao, "
    "Usuario, Situacao) values (:Filial, :NumeroDaViagem, :Serie, :Manifesto, :FilialDestino, 'FRACIONADA', :Emissao, :Usuario, "
    ":Situacao)";
// Asked before CopiaConhecimentoNoManifesto, which has no such test of its own: a value above 0
// means the bill is already on this manifest and must not be inserted again.
inline constexpr auto JaEstaNoManifesto =
    "Select Count(*) from ViagemManifestoConhecimento where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Serie=:Serie and Manifesto=:Manifesto and FilialLancamento=:FilialLancamento and Controle=:Controle";
// The manifest row keeps the bill's values at the moment of loading.
inline constexpr auto CopiaConhecimentoNoManifesto =
    "Insert Into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle, "
    "Conhecimento, Peso, ValorDaNota, FreteTotal, Volumes, Usuario) Select :Filial, :NumeroDaViagem, :Serie, :Manifesto, "
    "Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.Peso, Cnh.ValorDaNota, Cnh.FreteTotal, Cnh.Volumes, :Usuario "
    "from Conhecimento Cnh where Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle";

} // namespace cv::manifests::consulta
