/*
 * Keeps each SQL statement as a compile-time text, so callers supply parameters and read columns
 * back by the names and aliases set here. A list is identified by branch, series and number
 * together, bound by name in some texts and as :P0, :P1 and :P2 in others, so renaming a marker
 * breaks its caller. Look-ups returning FilialLancamento and Controle cover the whole list in one
 * read, and that pair ties a row to its bill or pickup. In the items union both halves must keep
 * the same column count and order. The closing update matches only a waiting list, so repeating it
 * changes nothing.
 */
#pragma once
// The named SQL texts of the delivery-list printouts: the list the server serves for printing,
// the print data the holder opens through the generic provider, the layouts' look-ups and the
// print screen's queries. A test prepares each on both engines.

namespace cv::delivery::consulta {

// DataSetProvider_RelacaoDeEntrega: the list with its driver, the owner's name and the vehicle's
// state, and its two details.
inline constexpr auto RelacaoDeEntregaParaImpressao =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Emissao, R.Placa, R.SegundaPlaca, R.Motorista, "
    "Coalesce(M.Nome, R.NomeDoMotorista) NomeDoMotorista, M.Cnh, M.ValidadeDaCnh, M.Telefone, M.Celular, M.TipoDeEndereco, "
    "M.Endereco, M.Numero, M.Bairro, M.Cidade, M.Uf, M.Cep, R.Proprietario, P.Nome NomeDoProprietario, M.Ativo, R.Situacao, "
    "R.Conferente, R.Ajudante from RelacaoDeEntrega R left join MotoristaProprietario M on (M.CnpjCpf=R.Motorista) left "
    "join MotoristaProprietario P on (P.CnpjCpf=R.Proprietario) where R.Filial=:Filial and R.Serie=:Serie and "
    "R.RelacaoDeEntrega=:RelacaoDeEntrega";
inline constexpr auto ObservacoesParaImpressao =
    "Select Filial, Serie, RelacaoDeEntrega, Linha, Observacao from RelacaoDeEntregaObs where Filial=:Filial and "
    "Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega Order By Linha";
// One row per bill linked to the list, with the bill's own weight, volumes and value; a bill with
// three invoices is one row here but three in ItensDaImpressao. The left joins start from the link
// table, so a link whose bill or client is not found still appears, with nulls in those columns.
// Cliente is joined twice, as D for the recipient and R for the sender, and the aliases
// Destinatario and Remetente keep the two RazaoSocial columns apart. FreteTotal is delivered as
// FreteValor, so a reader must ask for it by that name.
inline constexpr auto ConhecimentosParaImpressao =
    "Select REC.Filial, REC.Serie, REC.RelacaoDeEntrega, REC.FilialLancamento, REC.Controle, C.DataDeEntrega, "
    "C.CnpjDestinatario, C.Peso, C.Volumes, C.ValorDaNota, C.FreteTotal FreteValor, C.Conhecimento, D.RazaoSocial "
    "Destinatario, R.RazaoSocial Remetente from RelacaoDeEntregaConhecimento REC left join Conhecimento C on "
    "(C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) left join Cliente D on "
    "(D.Cnpj=C.CnpjDestinatario) left join Cliente R on (R.Cnpj=C.CnpjRemetente) where REC.Filial=:Filial and "
    "REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega Order By REC.FilialLancamento, REC.Controle";

// The items: one row per invoice of each bill (one for a bill without invoices), one per pickup,
// each with the occurrences posted on it through this list.
inline constexpr auto ItensDaImpressao =
    "Select ReCnh.Filial, ReCnh.Serie, ReCnh.RelacaoDeEntrega, ReCnh.FilialLancamento FilialLancamento, ReCnh.Controle Controle, "
    "Cnh.CnpjDestinatario, Cnh.CnpjRemetente, CNHNF.Volumes, CNHNF.Peso, CNHNF.ValorDaNota, Cnh.Conhecimento, "
    "CNHNF.NotaFiscal NotaFiscal, Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, Des.TipoDeEndereco, Des.Endereco, "
    "Des.Numero, Des.Bairro, Des.Cidade, Des.Uf, Des.Cep CEP, Cnh.FreteTotal, Cnh.DataDeEmissao, 'ENT' Tipo, "
    "SETOR.CodigoDoSetor, Cnh.PrevisaoDeEntrega Previsao, Cnh.DataDeEntrega Efetivacao, (Select Count(*) from "
    "ConhecimentoOcorrenciaRE O where O.FilialLancamento=ReCnh.FilialLancamento and O.Controle=ReCnh.Controle and "
    "O.Filial=ReCnh.Filial and O.Serie=ReCnh.Serie and O.RelacaoDeEntrega=ReCnh.RelacaoDeEntrega) Ocorrencias from "
    "RelacaoDeEntregaConhecimento ReCnh left join Conhecimento Cnh on (Cnh.FilialLancamento=ReCnh.FilialLancamento and "
    "Cnh.Controle=ReCnh.Controle) left join Cliente Des on (Des.Cnpj=Cnh.CnpjDestinatario) left join Cliente Rem on "
    "(Rem.Cnpj=Cnh.CnpjRemetente) left join ConhecimentoNotaFiscal CNHNF on (CNHNF.FilialLancamento=ReCnh.FilialLancamento "
    "and CNHNF.Controle=ReCnh.Controle) left join Setor SETOR on (SETOR.ChaveDoSetor=Cnh.ChaveDoSetor) where "
    "ReCnh.Filial=:Filial and ReCnh.Serie=:Serie and ReCnh.RelacaoDeEntrega=:RelacaoDeEntrega "
    "Union All "
    "Select ReCol.Filial, ReCol.Serie, ReCol.RelacaoDeEntrega, ReCol.FilialLancamento, ReCol.Controle, "
    "Col.CnpjDestinatario, Col.CnpjRemetente, Col.Volumes, Col.Peso, 0, Col.Coleta, '', Rem.RazaoSocial, '', "
    "Col.TipoDeEnderecoRemetente, Col.EnderecoRemetente, Col.NumeroRemetente, Col.BairroRemetente, Col.CidadeRemetente, "
    "Col.UfRemetente, '', 0, Col.Pedido, 'COL', '', Col.DataParaColeta, Col.DataDaColeta, (Select Count(*) from "
    "COLETAOCORRENCIARE O where O.FilialLancamento=ReCol.FilialLancamento and O.Controle=ReCol.Controle and "
    "O.Filial=ReCol.Filial and O.Serie=ReCol.Serie and O.RelacaoDeEntrega=ReCol.RelacaoDeEntrega) from "
    "RelacaoDeEntregaColeta ReCol left join Coleta Col on (Col.FilialLancamento=ReCol.FilialLancamento and "
    "Col.Controle=ReCol.Controle) left join Cliente Rem on (Rem.Cnpj=Col.CnpjRemetente) where ReCol.Filial=:Filial and "
    "ReCol.Serie=:Serie and ReCol.RelacaoDeEntrega=:RelacaoDeEntrega "
    "Order By Tipo, FilialLancamento, Controle, NotaFiscal";

// The letterhead of the list's branch.
inline constexpr auto FilialDaImpressao =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.Sigla, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, "
    "Fil.Uf, Fil.Cep, Fil.Fone From EMPRESA Emp, FILIAL Fil where Emp.Empresa=Fil.Empresa and Fil.Filial=:P0";

// Deliveries: the distinct sender-recipient pairs of the list's bills.
inline constexpr auto QtdeEntregaDaImpressao =
    "Select Coalesce(Sum(TotalDeEntrega), 0) TotalDeEntrega from (Select Count(Distinct C.CnpjDestinatario) TotalDeEntrega "
    "from RelacaoDeEntregaConhecimento REC, Conhecimento C where REC.FilialLancamento=C.FilialLancamento and "
    "REC.Controle=C.Controle and REC.Filial=:P0 and REC.Serie=:P1 and REC.RelacaoDeEntrega=:P2 group by C.CnpjRemetente, "
    "C.CnpjDestinatario) TabelaX";
// One row per sender-recipient pair (layout "0002" counts them).
inline constexpr auto ParesDaImpressao =
    "Select C.CnpjDestinatario from RelacaoDeEntregaConhecimento REC, Conhecimento C where "
    "REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle and REC.Filial=:P0 and REC.Serie=:P1 and "
    "REC.RelacaoDeEntrega=:P2 group by C.CnpjRemetente, C.CnpjDestinatario";
// The first invoice of each bill of the list, read once for the list instead of per item.
inline constexpr auto PrimeirasNotasDaImpressao =
    "Select NF.FilialLancamento, NF.Controle, Min(NF.NotaFiscal) NotaFiscal From ConhecimentoNotaFiscal NF inner join "
    "RelacaoDeEntregaConhecimento REC on (REC.FilialLancamento=NF.FilialLancamento and REC.Controle=NF.Controle) where "
    "REC.Filial=:P0 and REC.Serie=:P1 and REC.RelacaoDeEntrega=:P2 group by NF.FilialLancamento, NF.Controle";
// The branch's delivery-list forms.
inline constexpr auto FormularioSerieDaImpressao =
    "Select Serie, CodigoDoFormulario From FormularioSerieFilial where Filial=:Filial and "
    "TipoDeFormulario='RELACAO DE ENTREGA'";

// ---- the layouts' look-ups -------------------------------------------------------------------
inline constexpr auto TipoEMarcaDoVeiculo =
    "Select VT.Descricao DescricaoTipo, VM.Descricao DescricaoMarca from Veiculo V left join VeiculoMarca VM on "
    "(V.Marca=VM.Marca) left join VeiculoTipo VT on (V.Tipo=VT.Tipo) where V.Placa=:Placa";
// The recipients of the list's pickups, by their CNPJ.
inline constexpr auto DestinatariosDasColetas =
    "Select D.Cnpj, D.RazaoSocial, D.Cidade, D.Uf from RelacaoDeEntregaColeta ReCol inner join Coleta Col on "
    "(Col.FilialLancamento=ReCol.FilialLancamento and Col.Controle=ReCol.Controle) inner join Cliente D on "
    "(D.Cnpj=Col.CnpjDestinatario) where ReCol.Filial=:P0 and ReCol.Serie=:P1 and ReCol.RelacaoDeEntrega=:P2";
// The cubed weight of the list's bills.
inline constexpr auto PesosCubadosDaImpressao =
    "Select C.FilialLancamento, C.Controle, C.PesoCubado from RelacaoDeEntregaConhecimento REC inner join Conhecimento C on "
    "(C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) where REC.Filial=:P0 and REC.Serie=:P1 and "
    "REC.RelacaoDeEntrega=:P2";
// The pickup address register of the senders of the list's pickups.
inline constexpr auto EnderecosDeColetaDaImpressao =
    "Select CC.Cnpj, C.RazaoSocial, CC.TipoDeEndereco, CC.Endereco, CC.Numero, CC.Bairro, CC.Cidade, CC.Uf, CC.Cep from "
    "ClienteColeta CC left join Cliente C on (CC.Cnpj=C.Cnpj) where CC.Cnpj in (Select Col.CnpjRemetente from "
    "RelacaoDeEntregaColeta ReCol inner join Coleta Col on (Col.FilialLancamento=ReCol.FilialLancamento and "
    "Col.Controle=ReCol.Controle) where ReCol.Filial=:P0 and ReCol.Serie=:P1 and ReCol.RelacaoDeEntrega=:P2)";
// Goes from the plate to the vehicle's type and from the type to the branch's pay table. The
// branch test sits in the where clause, so rows that the left join filled with nulls are dropped:
// a type with no pay row for the branch gives an empty result, not a row with a null rate. Several
// pay rows may fit one type, and the ordering makes the first row predictable: with codes 3 and 7,
// the row of code 3 comes first. Callers have to tell no row from a rate of zero, which is why
// DadosDaRE keeps the rate as an optional.
inline constexpr auto DiariaDoVeiculo =
    "Select TPA.Diaria from Veiculo V left join TabelaPagamentoAutonomos TPA on (V.Tipo=TPA.TipoDeVeiculo) where "
    "TPA.Filial=:Filial and V.Placa=:Placa Order By TPA.Codigo";
// The pickups of the list as layouts "0003" and "0006" read them, with the sender and recipient.
inline constexpr auto ColetasDaImpressao =
    "Select Col.FilialLancamento, Col.Controle, Col.Coleta, Col.TelefoneRemetente, Col.BairroRemetente, "
    "Col.CnpjDestinatario, Col.Cidade, Col.Volumes, Col.Peso, R.RazaoSocial RazaoRemetente, R.Bairro BairroDoRemetente, "
    "D.RazaoSocial RazaoDestinatario, D.Cidade CidadeDestinatario from RelacaoDeEntregaColeta ReCol inner join Coleta Col "
    "on (Col.FilialLancamento=ReCol.FilialLancamento and Col.Controle=ReCol.Controle) left join Cliente R on "
    "(R.Cnpj=Col.CnpjRemetente) left join Cliente D on (D.Cnpj=Col.CnpjDestinatario) where ReCol.Filial=:P0 and "
    "ReCol.Serie=:P1 and ReCol.RelacaoDeEntrega=:P2";
// The carrier's freight of the list's bills: the tariff's and the bill's divisor.
inline constexpr auto FretesCarreteiroDaImpressao =
    "Select C.FilialLancamento, C.Controle, TFT.FreteCarreteiro, C.FatorDivisorio from RelacaoDeEntregaConhecimento REC "
    "inner join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) inner join "
    "TabelaDeFreteTarifa TFT on (TFT.Tabela=C.Tabela and TFT.Vigencia=C.Vigencia and TFT.Rota=C.Rota and "
    "TFT.Tarifa=C.Tarifa) where REC.Filial=:P0 and REC.Serie=:P1 and REC.RelacaoDeEntrega=:P2";
// The campaign and the store of each bill of the list (layouts "0007" and "0008"); the store
// counts only when the campaign lists it (LojaDaCampanha not null).
inline constexpr auto CampanhasDaImpressao =
    "Select C.FilialLancamento, C.Controle, C.FilialVRK, C.CodigoDaCampanhaVRK, CC.DescricaoDaCampanha, L.Fantasia, "
    "L.NumeroDaLoja, B.Descricao Bandeira, CD.CnpjDestinatario LojaDaCampanha from RelacaoDeEntregaConhecimento REC inner "
    "join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) left join CampanhaVRK CC "
    "on (C.FilialVRK=CC.Filial and C.CodigoDaCampanhaVRK=CC.CodigoDaCampanha) left join Cliente L on "
    "(L.Cnpj=C.CnpjDestinatario) left join CampanhaDestino CD on (CD.Filial=C.FilialVRK and "
    "C.CodigoDaCampanhaVRK=CD.CodigoDaCampanha and CD.CnpjDestinatario=C.CnpjDestinatario) left join CampanhaBandeira CB on "
    "(CD.Filial=CB.Filial and CD.CodigoDaCampanha=CB.CodigoDaCampanha and CD.CodigoDaBandeira=CB.CodigoDaBandeira) left "
    "join Bandeira B on (CB.CodigoDaBandeira=B.CodigoDaBandeira) where REC.Filial=:P0 and REC.Serie=:P1 and "
    "REC.RelacaoDeEntrega=:P2";
// Reads the branch table alone, with no join to the company. FilialDaImpressao also returns Sigla,
// but only for a branch whose company row exists, and it brings the whole letterhead with it. An
// unknown branch code gives no row here, so the caller must expect an empty result as well as a
// null value.
inline constexpr auto SiglaDaFilial = "Select Sigla from FILIAL where Filial=:P0";
// An aggregate without group by, so it returns exactly one row even for a list with no bills; the
// sum is then null, not zero, because there is no Coalesce as in QtdeEntregaDaImpressao. Null
// freights are skipped: bills of 120.50, null and 79.50 give 200.00. Only the bill links are read,
// so the list's pickups add nothing. The sum has no alias, which leaves its column name to the
// engine; read it by position, or give it an alias before reading it by name.
inline constexpr auto FreteDaRE =
    "Select Sum(C.FreteTotal) from RelacaoDeEntregaConhecimento REC, CONHECIMENTO C where "
    "REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle and REC.Filial=:Filial and REC.Serie=:Serie and "
    "REC.RelacaoDeEntrega=:RelacaoDeEntrega";

// ---- the print screen --------------------------------------------------------------------------
inline constexpr auto REAguardandoImpressao =
    "Select Rel.Filial,Rel.Serie,Rel.RelacaoDeEntrega,Rel.Emissao,Rel.Placa,Rel.Situacao,Mot.Nome from RELACAODEENTREGA "
    "Rel, MOTORISTAPROPRIETARIO Mot where Rel.Motorista=Mot.CnpjCpf and Rel.Situacao=:P0 and Filial=:P1 Order By "
    "Rel.Serie, Rel.RelacaoDeEntrega";
// The number range includes both ends, so equal limits select a single number, and a first limit
// above the last selects nothing. The series is not filtered: asking for 100 to 100 returns list
// 100 of each series the branch has, ordered by series and then number. Situacao is returned but
// not tested, unlike in REAguardandoImpressao, so lists in whatever state qualify. The driver is
// matched by an inner join, which leaves out a list whose driver is not in the register. Filial is
// written without the Rel prefix and resolves only while the driver table has no column of that
// name.
inline constexpr auto REParaReImpressao =
    "Select Rel.Filial,Rel.Serie,Rel.RelacaoDeEntrega,Rel.Emissao,Rel.Placa,Rel.Situacao,Mot.Nome from RELACAODEENTREGA "
    "Rel, MOTORISTAPROPRIETARIO Mot where Rel.Motorista=Mot.CnpjCpf and Rel.RelacaoDeEntrega>=:P0 and "
    "Rel.RelacaoDeEntrega<=:P1 and Filial=:P2 Order By Rel.Serie, Rel.RelacaoDeEntrega";
// Applies the same branch and form-type filter as FormularioSerieDaImpressao, but returns the
// whole row and sorts by series, so a selection list built from it keeps a steady order. Because
// of the star, the columns follow the table: a column added there arrives here unasked, and a
// reader should go by field name, not by position. The form type is compared with a fixed text, so
// a form stored under another spelling is not found.
inline constexpr auto FormulariosDaFilial =
    "Select * From FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario='RELACAO DE ENTREGA' Order By Serie";
// The rows carry nothing but the branch code; what they tell is whether the list has items and how
// many. Union All matters for that: three bills and two pickups give five rows, while a plain
// Union would merge the equal branch codes into one. The key is bound twice, P0 to P2 for the
// bills and P3 to P5 for the pickups, and both sets must hold the same branch, series and number,
// or the result mixes two lists. No rows means that the list has neither bills nor pickups.
inline constexpr auto ItensDaRESelecionada =
    "Select Filial from RELACAODEENTREGACONHECIMENTO where Filial=:P0 and Serie=:P1 and RelacaoDeEntrega=:P2 Union All "
    "Select Filial from RELACAODEENTREGACOLETA where Filial=:P3 and Serie=:P4 and RelacaoDeEntrega=:P5";
// The additional value each sector group pays, leaving out bills whose occurrence on this list
// does not pay the delivery.
inline constexpr auto AdicionalDaRE =
    "select gs.ChaveDoGrupo, count(cnh.controle) ctrcs, max(g.NomeDoGrupo) NomeDoGrupo, gs.ChaveDoSetor, max(st.Bairro) "
    "NomeDoSetor, max(St.CodigoDoSetor) as CodigoDoSetor, max(gs.ValorAdicional) ValorAdicional from "
    "relacaodeentregaconhecimento rec inner join conhecimento cnh on (cnh.filiallancamento=rec.filiallancamento and "
    "cnh.controle=rec.controle) inner join gruposetor gs on (gs.filial=rec.filial and gs.chavedosetor=cnh.chavedosetor and "
    "Coalesce(gs.ValorAdicional,0)>0) left join conhecimentoocorrenciare CnhOcoRE on "
    "(CnhOcoRE.FilialLancamento=Rec.FilialLancamento and CnhOcoRE.Controle=Rec.Controle and CnhOcoRE.Filial=REC.Filial "
    "and CnhOcoRE.Serie=REC.Serie and CnhOcoRE.RelacaoDeEntrega=REC.RelacaoDeEntrega) left join conhecimentoocorrencia "
    "CnhOco on (CnhOco.Filial=CnhOcoRe.FilialOcorrencia and CnhOco.Lancamento=CnhOcoRe.Lancamento and "
    "CnhOco.FilialLancamento=Rec.FilialLancamento and CnhOco.Controle=Rec.Controle) left join ocorrencia Oco on "
    "(Oco.SerieDaOcorrencia=CnhOco.SerieDaOcorrencia and Oco.CodigoDaOcorrencia=CnhOco.CodigoDaOcorrencia) left join setor "
    "st on (st.chavedosetor=cnh.chavedosetor) left join grupo g on (g.chavedogrupo=gs.chavedogrupo) where rec.filial=:P0 "
    "and rec.serie=:P1 and rec.relacaodeentrega=:P2 and Coalesce(oco.pagarentrega,'SIM')='SIM' group by gs.ChaveDoGrupo, "
    "gs.ChaveDoSetor order by 7 desc, 1, 4";

// ---- the server's mark -----------------------------------------------------------------------
inline constexpr auto MarcaREImpressa =
    "Update RelacaoDeEntrega set Situacao='DOCUMENTO IMPRESSO' where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and Situacao='AGUARDANDO IMPRESSAO'";

} // namespace cv::delivery::consulta
