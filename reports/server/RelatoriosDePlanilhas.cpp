// The statements of the spreadsheet screens: bills by plate or by branch, period and series, a
// manifest's bills and the vehicles with their drivers, with the lists those screens read (a
// client's movement is the movement reports', RelatoriosDeMovimento.cpp). Each is run only by
// the users of its own screen's menu row.
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "registers/server/MenuDoModulo.h"

#include <span>

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;

// The order of the table is kept, so an entry's position in the returned list is also its position
// in the source array. The manifest and vehicle statements rely on that when they turn a chosen
// order into an index. The text is read as UTF-8, so accented entries compare equal to the values
// the choice is checked against.
QStringList listaDe(std::span<const char *const> itens)
{
    QStringList l;
    for (const char *i : itens)
        l << QString::fromUtf8(i);
    return l;
}

// The sender's and the consignee's name, city and state of a bill aliased CTe.
constexpr auto ColunasDasPartes =
    "Rem.RazaoSocial as RazaoSocialRem, Rem.Cidade as CidadeRem, Rem.Uf as UfRem, "
    "Des.RazaoSocial as RazaoSocialDes, Des.Cidade as CidadeDes, Des.Uf as UfDes";
// The leading and trailing spaces are part of the contract: this text is glued straight after a
// table alias and straight before "where" or another "left join". Left joins keep a bill whose
// sender or consignee has no CLIENTE row, with the party's columns null. It needs the bill under
// the alias CTe.
constexpr auto JuncaoDasPartes =
    " left join CLIENTE Rem on (CTe.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (CTe.CnpjDestinatario=Des.Cnpj) ";

// Models 3 and 4 share their columns; the bill's lowest invoice number stands for its first.
constexpr auto ColunasDoModelo3 =
    "Select CTe.FilialLancamento, CTe.Controle, CTe.SerieDoConhecimento, CTe.DataDeEmissao, CTe.CnpjRemetente, CTe.CnpjDestinatario, "
    "CTe.PlacaDoVeiculo, CTe.Volumes, CTe.Peso, CTe.ValorDaNota, CTe.FreteTotal, CTe.FretePedagio, CTe.FreteOutros, CTe.Conhecimento, "
    "CTe.Especie, Rem.RazaoSocial as RazaoSocialRem, Des.RazaoSocial as RazaoSocialDes, Des.TipoDeEndereco, Des.Endereco, Des.Numero, "
    "Des.Bairro, Des.Cidade, Des.Uf, CRC.Fatura, CTe.Usuario, MP.Nome, "
    "(Select Min(N.NotaFiscal) from CONHECIMENTONOTAFISCAL N where N.FilialLancamento=CTe.FilialLancamento and "
    "N.Controle=CTe.Controle) as NotaFiscal";
// The driver's name is reached through the vehicle: the plate finds the VEICULO row and its
// Motorista finds the person. So MP.Nome is the driver now set on that vehicle, not one stored on
// the bill. The alias CRC opened here is used again by model 4's join to CONTARECEBER.
constexpr auto JuncoesDoModelo3 =
    " left join VEICULO V on (CTe.PlacaDoVeiculo=V.Placa) left join MOTORISTAPROPRIETARIO MP on (V.Motorista=MP.CnpjCpf) "
    "left join CONTARECEBERCONHECIMENTO CRC on (CRC.FilialLancamento=CTe.FilialLancamento and CRC.Controle=CTe.Controle) ";

// Builds the statement strictly in SQL order: columns, from, joins, where, optional filters,
// order. Only "2" and "4" are tested, so any other value takes the model 3 path; the choices
// declared for Modelo are what keep it to the three models.
Consulta conhecimentosDoModelo(const Valores &v)
{
    Consulta c;
    const QString modelo = v.texto(QStringLiteral("Modelo"));
    if (modelo == QLatin1String("2")) {
        c.sql = QStringLiteral("Select CTe.FilialLancamento, CTe.SerieDoConhecimento, CTe.Conhecimento, CTe.DataDeEmissao, CTe.DataDeEntrega, "
                               "CTe.CnpjRemetente, CTe.CnpjDestinatario, CTe.CifFob, CTe.Volumes, CTe.Peso, CTe.PesoCubado, CTe.ValorDaNota, "
                               "CTe.FreteIcms, CTe.FreteTotal, ")
                + QLatin1String(ColunasDasPartes) + QStringLiteral(", CTe.SituacaoDaImpressaoDoCtrc from CONHECIMENTO CTe")
                + QLatin1String(JuncaoDasPartes);
    } else {
        // Model 4 is model 3 with more columns and more joins. Its additions come in two separate
        // tests because the from clause and the shared joins have to sit between them.
        c.sql = QLatin1String(ColunasDoModelo3);
        // The added columns open with a comma because the model 3 list ends without one. Their
        // aliases Red, TFT, CS, CP and CR exist only through the joins added further down under
        // the same test, so the two blocks must change together.
        if (modelo == QLatin1String("4"))
            c.sql += QStringLiteral(", Red.Fantasia, Red.Cidade as CidadeRedespacho, Red.Uf as UfRedespacho, CTe.CifFob, TFT.FreteCarreteiro, "
                                    "CS.Descricao as DescricaoServico, CP.Descricao as DescricaoProduto, CR.SituacaoDaFatura");
        c.sql += QStringLiteral(" from CONHECIMENTO CTe") + QLatin1String(JuncaoDasPartes) + QLatin1String(JuncoesDoModelo3);
        // These joins must follow the model 3 ones, since CR is matched on CRC's company, invoice
        // and series. The freight table needs all four of table, validity, route and tariff to
        // match, or FreteCarreteiro is null.
        if (modelo == QLatin1String("4"))
            c.sql += QStringLiteral(
                "left join CLIENTE Red on (CTe.CnpjRedespacho=Red.Cnpj) left join CONHECIMENTOSERVICO CS on (CS.Servico=CTe.Servico) "
                "left join CONHECIMENTOPRODUTO CP on (CP.CodigoDoProduto=CTe.CodigoDoProduto) "
                "left join TABELADEFRETETARIFA TFT on (TFT.Tabela=CTe.Tabela and TFT.Vigencia=CTe.Vigencia and TFT.Rota=CTe.Rota and "
                "TFT.Tarifa=CTe.Tarifa) "
                "left join CONTARECEBER CR on (CR.Empresa=CRC.Empresa and CR.Fatura=CRC.Fatura and CR.SerieDaFatura=CRC.SerieDaFatura) ");
    }
    // The end is exclusive, unlike the plate's statement. With Fim at midnight of 1 February, a
    // bill issued on 31 January at 23:59 is in and one issued on 1 February at 00:00 is out. The
    // text starts without a space because the joins before it end with one.
    c.sql += QStringLiteral("where CTe.DataDeEmissao>=:Inicio and CTe.DataDeEmissao<:Fim and "
                            "CTe.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc");
    c.liga(QStringLiteral("Inicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("Fim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    c.liga(QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The condition and its bound value are added together, so the statement never carries a
    // placeholder without a value. With no branch given, the bills of all branches come out, and
    // the final order groups them by branch.
    if (v.tem(QStringLiteral("Filial"))) {
        c.sql += QStringLiteral(" and CTe.FilialLancamento=:FilialLancamento");
        c.liga(QStringLiteral("FilialLancamento"), v.texto(QStringLiteral("Filial")));
    }
    if (v.tem(QStringLiteral("Serie"))) {
        c.sql += QStringLiteral(" and CTe.SerieDoConhecimento=:SerieDoConhecimento");
        c.liga(QStringLiteral("SerieDoConhecimento"), v.texto(QStringLiteral("Serie")).trimmed());
    }
    c.sql += QStringLiteral(" Order by CTe.FilialLancamento, CTe.Conhecimento");
    return c;
}

} // namespace

void declaraRelatoriosDePlanilhas()
{
    const QString cte = QLatin1String(TelaExcelCTe), manifesto = QLatin1String(TelaExcelManifesto),
                  veiculo = QLatin1String(TelaExcelVeiculo);
    // The list takes no options and ignores the values passed in. Both the bill and the manifest
    // screens may read it, which is why it names two screens. The comparison leaves out branch FR,
    // and also any row whose Filial is null.
    declaraRelatorio({QStringLiteral("FiliaisDasPlanilhas"), {cte, manifesto}, QLatin1String(ProviderAuxiliar), {}, [](const Valores &) {
                          Consulta c{QStringLiteral("Select Filial, Sigla from FILIAL where Filial<>:Filial Order By Filial"), {}};
                          c.liga(QStringLiteral("Filial"), QStringLiteral("FR"));
                          return c;
                      }});
    // Model 1: the session's branch bills of one plate in the period, as the pickers give it.
    declaraRelatorio({QStringLiteral("PlanilhaDaPlaca"), {cte}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Filial"), T::Filial, true, {}, true},
                       {QStringLiteral("Placa"), T::Texto},
                       {QStringLiteral("Inicio"), T::DataHora},
                       {QStringLiteral("Fim"), T::DataHora}},
                      [](const Valores &v) {
                          Consulta c;
                          // The city is matched on name and state together, because the same city
                          // name can occur in more than one state. Cidade and Uf come from CIDADE
                          // rather than from the client, so they are null when the consignee's
                          // pair is not registered there. The end of the period is inclusive here:
                          // a bill issued exactly at Fim is listed.
                          c.sql = QStringLiteral(
                              "Select C.Conhecimento, Cli.RazaoSocial, Cid.Cidade, Cid.Uf, VT.Descricao, C.DataDeEmissao, C.Peso, "
                              "C.ValorDaNota, C.FreteTotal from CONHECIMENTO C left join CLIENTE Cli on (C.CnpjDestinatario=Cli.Cnpj) "
                              "left join CIDADE Cid on (Cli.Cidade=Cid.Cidade and Cli.Uf=Cid.Uf) left join VEICULO V on "
                              "(C.PlacaDoVeiculo=V.Placa) left join VEICULOTIPO VT on (V.Tipo=VT.Tipo) where "
                              "C.FilialLancamento=:FilialLancamento and C.PlacaDoVeiculo=:PlacaDoVeiculo and C.DataDeEmissao>=:Inicio "
                              "and C.DataDeEmissao<=:Fim Order by C.Conhecimento");
                          c.liga(QStringLiteral("FilialLancamento"), v.texto(QStringLiteral("Filial")));
                          c.liga(QStringLiteral("PlacaDoVeiculo"), v.texto(QStringLiteral("Placa")).trimmed());
                          c.liga(QStringLiteral("Inicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("Fim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          return c;
                      }});
    // Models 2 to 4: the printed bills of the period (whole days), of a branch and a series or all.
    declaraRelatorio({QStringLiteral("PlanilhaDosConhecimentos"), {cte}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Modelo"), T::Escolha, true, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
                       {QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia},
                       {QStringLiteral("Filial"), T::Filial, false, {}, true},
                       {QStringLiteral("Serie"), T::Texto, false}},
                      conhecimentosDoModelo});
    // One list serves twice: as the choices accepted for Ordem and, captured by value in the
    // builder, as the index into its sort keys. The copy matters because the builder is run with
    // each request's values, after this local is gone.
    const QStringList ordensDoManifesto = listaDe(OrdensDoManifesto);
    declaraRelatorio({QStringLiteral("PlanilhaDoManifesto"), {manifesto}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Filial"), T::Filial, true, {}, true},
                       {QStringLiteral("Manifesto"), T::Texto},
                       {QStringLiteral("Ordem"), T::Escolha, true, ordensDoManifesto}},
                      [ordensDoManifesto](const Valores &v) {
                          // The rows start from the manifest's lines, so a line whose bill is not
                          // found still comes out, with the CTe, Rem and Des columns null.
                          Consulta c;
                          // the manifest's own copy of the bill's number and amounts comes first and stands, as the
                          // grid always showed it; the bill's columns of the same names are not read twice
                          c.sql = QStringLiteral("Select VMC.Filial, VMC.NumeroDaViagem, VMC.Serie, VMC.Manifesto, VMC.FilialLancamento, "
                                                 "VMC.Controle, VMC.Conhecimento, VMC.FilialDestino, VMC.Peso, VMC.ValorDaNota, VMC.FreteTotal, "
                                                 "VMC.Volumes, VMC.Usuario, CTe.SerieDoConhecimento, CTe.DataDeEmissao, CTe.DataDeEntrega, "
                                                 "CTe.CnpjRemetente, CTe.CnpjDestinatario, CTe.CifFob, CTe.PesoCubado, CTe.FreteIcms, ")
                                  + QLatin1String(ColunasDasPartes)
                                  + QStringLiteral(" from VIAGEMMANIFESTOCONHECIMENTO VMC left join CONHECIMENTO CTe on "
                                                   "(VMC.FilialLancamento=CTe.FilialLancamento and VMC.Controle=CTe.Controle)")
                                  + QLatin1String(JuncaoDasPartes) + QStringLiteral("where VMC.Filial=:Filial and VMC.Manifesto=:Manifesto");
                          c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
                          c.liga(QStringLiteral("Manifesto"), v.texto(QStringLiteral("Manifesto")).trimmed());
                          // The keys run parallel to OrdensDoManifesto: choosing its second entry
                          // gives index 1 and sorts by consignee name, then bill number. Adding or
                          // moving an entry there needs the same change here. An Ordem outside the
                          // list would give index -1, so the declared choice is a precondition.
                          static const char *const chaves[] = {"Rem.RazaoSocial, VMC.Conhecimento", "Des.RazaoSocial, VMC.Conhecimento",
                                                               "CTe.Conhecimento"};
                          // A column name cannot be bound as a parameter, so it is written into
                          // the text, taken from the fixed keys and never from the request's own
                          // string.
                          c.sql += QStringLiteral(" Order by %1")
                                       .arg(QLatin1String(chaves[ordensDoManifesto.indexOf(v.texto(QStringLiteral("Ordem")))]));
                          return c;
                      }});
    // Each vehicle's last delivery list in the same statement, joined rather than computed so that
    // both engines type its date; the screen puts it over the driver's registration date, which
    // stands when the vehicle was never on one.
    const QStringList ordensDoVeiculo = listaDe(OrdensDoVeiculo);
    declaraRelatorio({QStringLiteral("PlanilhaDosVeiculos"), {veiculo}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Situacao"), T::Escolha, true, {QStringLiteral("TODOS"), QStringLiteral("ATIVOS"), QStringLiteral("INATIVOS")}},
                       {QStringLiteral("Ordem"), T::Escolha, true, ordensDoVeiculo}},
                      [ordensDoVeiculo](const Valores &v) {
                          Consulta c;
                          // The delivery list kept is the one that no other list of the plate
                          // beats by date, then branch, series and number. Given two lists of 3
                          // May, from branches 01 and 02, the one from 02 stays. Undated lists are
                          // excluded explicitly, since a null date loses no comparison and would
                          // survive. These tests belong in the join: in a where clause they would
                          // drop vehicles that never had a list.
                          c.sql = QStringLiteral(
                              "Select VT.Descricao as DescricaoTipo, VM.Descricao as DescricaoMarca, V.Ano, MP.Nome, V.Placa, MP.Telefone, "
                              "MP.CnpjCpf, MP.Ativo, MP.Cadastro, MP.UltimaAlteracao, MP.Cadastro as UltimoCarregamento, "
                              "RE.Emissao as UltimaRelacao from VEICULO V left join MOTORISTAPROPRIETARIO MP on (V.Motorista=MP.CnpjCpf) "
                              "left join VEICULOMARCA VM on (V.Marca=VM.Marca) left join VEICULOTIPO VT on (V.Tipo=VT.Tipo) "
                              "left join RELACAODEENTREGA RE on (RE.Placa=V.Placa and RE.Emissao is not null and not exists (Select 1 from "
                              "RELACAODEENTREGA R2 where R2.Placa=V.Placa and (R2.Emissao>RE.Emissao or (R2.Emissao=RE.Emissao and "
                              "(R2.Filial>RE.Filial or (R2.Filial=RE.Filial and (R2.Serie>RE.Serie or (R2.Serie=RE.Serie and "
                              "R2.RelacaoDeEntrega>RE.RelacaoDeEntrega))))))))");
                          const QString situacao = v.texto(QStringLiteral("Situacao"));
                          if (situacao != QLatin1String("TODOS")) {
                              c.sql += QStringLiteral(" where MP.Ativo=:Ativo");
                              c.liga(QStringLiteral("Ativo"), situacao == QLatin1String("ATIVOS") ? QStringLiteral("SIM") : QStringLiteral("NAO"));
                          }
                          // Same pairing as the manifest's keys, here with the entries of
                          // OrdensDoVeiculo: the position chosen picks the key at that position.
                          static const char *const chaves[] = {"MP.Nome", "VT.Descricao", "VM.Descricao", "MP.Cadastro"};
                          // The plate settles ties, as many vehicles can share a type or a brand
                          // and would otherwise come in no fixed order.
                          c.sql += QStringLiteral(" Order by %1, V.Placa")
                                       .arg(QLatin1String(chaves[ordensDoVeiculo.indexOf(v.texto(QStringLiteral("Ordem")))]));
                          return c;
                      }});
    // the client-movement statements are declared with the movement screens (RelatoriosDeMovimento.cpp)
}

// The last value of each row is the same screen constant the declarations above name, and that
// shared constant ties a menu row to its statements. Changing the screen in one place alone would
// part them.
void semeiaMenuDasPlanilhas(db::Connection &c)
{
    registers::server::SemeiaMenuDoModulo(c, "Gerencial", {
        {"2840", "0550", "Planilha Excel de CT-e", "001.040", TelaExcelCTe},
        {"2841", "0550", "Planilha Excel de Manifesto de Viagem", "001.041", TelaExcelManifesto},
        {"2842", "0550", "Planilha Excel de Veículos/Motoristas", "001.042", TelaExcelVeiculo},
        {"2843", "0550", "Planilha Excel de Movimento de Cliente", "001.043", TelaExcelMovCliente},
    });
}

} // namespace cv::reports::server
