/*
 * Builds the XML batch of a road MDF-e in three stages: the selected rows and five queries are
 * copied into a DadosDoMDFe record, the record becomes an ordered list of group and field
 * operations, and the list is replayed on the dataset adapter between opening and saving its
 * document. The database connection is used in the first stage alone, so the content can be
 * computed and compared from a record without a server or an adapter. The record keeps texts as
 * read, and masks, accents and outer blanks are dealt with while the list is made. Order carries
 * meaning in that list: a group's fields stand between its open and save operations.
 */
#include "manifests/mdfe/ConteudoMDFe.h"

#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "manifests/Instalacao.h"
#include "manifests/mdfe/ConsultasDoMDFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

namespace cv::manifests::mdfe {

namespace {

using data::ClientDataSet;
using Tipo = OperacaoMDFe::Tipo;

// Bound as the Serie parameter of the manifest queries. The series inside the document is the
// separate value "1", written to serie_9 and passed to the key, so one cannot replace the other.
const QString SerieDoMDFe = QStringLiteral("MDFe");

// Reads the current row without moving the cursor. A closed or empty dataset and a missing column
// all give an empty string, so the caller cannot tell them from a blank value.
QString campoDoConteudo(const ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.active() && !ds.isEmpty() ? ds.findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString() : QString();
}

// Same lookup for numbers: null, a missing column and an empty dataset all become 0.0, which
// leaves the totals and capacities with a value to format.
double numeroDoConteudo(const ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.active() && !ds.isEmpty() ? ds.findField(QLatin1String(nome)) : nullptr;
    return f && !f->isNull() ? f->asFloat() : 0.0;
}

// The manifest's own row first: the destination prompt writes there, not in the search row.
QString campoDoManifesto(const ClientDataSet &manifesto, const ClientDataSet &viagem, const char *nome)
{
    // The fallback depends on the column being found, not on its being filled. A manifest row with
    // a blank UfDestino gives blank; the search row is read only when the manifest dataset is
    // closed, empty or lacks the column.
    const data::Field *f = manifesto.active() && !manifesto.isEmpty() ? manifesto.findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString() : campoDoConteudo(viagem, nome);
}

// A query of DataSetProvider_Geral over the manifest's key, walked row by row.
template<typename F>
void percorreConsultaDoMDFe(data::ProviderConnection *licenca, const char *sql, const QList<data::Param> &params, F &&linha)
{
    // Local to the call, so no parameter or row of one query reaches the next, and an exception
    // from open() destroys the dataset on its way to the caller.
    ClientDataSet ds;
    ds.setRemoteServer(licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QString::fromUtf8(sql));
    for (const data::Param &p : params)
        ds.setParam(p.name, p.value);
    ds.open();
    // With no rows the callback never runs and the record keeps its defaults, zero totals and
    // empty lists. With several rows, a callback that appends collects them all, while one that
    // assigns keeps the last.
    for (ds.first(); !ds.eof(); ds.next())
        linha(ds);
    ds.close();
}

// "99.999.99" -> the 7 digits (characters 1-2, 4-6 and 8-9).
QString ibgeSemMascara(const QString &codigo) { return codigo.mid(0, 2) + codigo.mid(3, 3) + codigo.mid(7, 2); }

// Names just the three mask characters instead of keeping digits alone, so a state registration
// written as a word, such as ISENTO, is not emptied.
QString semPontuacao(const QString &texto)
{
    return shell::RemoveCaracteres(texto.trimmed(), QStringLiteral(".-/"));
}

QString semAcentos(const QString &texto) { return shell::RemoveAcentos(texto.trimmed()); }

// The mask characters and accents go first, then AcrescentaDigitos fills `digitos` through its
// second argument. The cut to 12 keeps the leading characters, so a longer number loses its tail.
QString foneDoEmitente(const QString &fone)
{
    const QString limpo = fiscal::RemoverAcentos(shell::RemoveCaracteres(fone.trimmed(), QStringLiteral("-() ")));
    QString digitos;
    shell::AcrescentaDigitos(limpo, digitos);
    return digitos.left(12);
}

// The cut to 8 comes before the padding to width 8, so text longer than a postal code is shortened
// before zeros are considered.
QString cepDoEmitente(const QString &cep) { return shell::IncrementaComZeros(shell::ApenasDigitos(cep.trimmed()).left(8), 0, 8); }

// A formatted CPF has 14 characters, a CNPJ 18.
bool ehCpf(const QString &documento) { return documento.trimmed().size() < 15; }

// Empty or the plate mask left blank: no trailer.
bool temSegundaPlaca(const QString &placa) { return !QString(placa).remove(QLatin1Char('-')).trimmed().isEmpty(); }

// "ABC-1234" becomes "ABC1234".
QString placaSemTraco(const QString &placa) { return placa.trimmed().remove(QLatin1Char('-')); }

// Records operations in call order. Nothing checks that a group opened with grupo() is closed with
// salva() under the same name, so the callers must keep the pairs. lista() works on an rvalue
// only, because it moves the vector out and leaves the builder spent.
class ListaDoMDFe
{
public:
    void grupo(const char *nome) { m_ops.push_back({Tipo::IncluirGrupo, QLatin1String(nome), {}}); }
    void salva(const char *nome) { m_ops.push_back({Tipo::SalvarGrupo, QLatin1String(nome), {}}); }
    void campo(const char *nome, const QString &valor) { m_ops.push_back({Tipo::DefinirCampo, QLatin1String(nome), valor}); }
    // Values are decoded as UTF-8, while group and field names are decoded as Latin-1 and
    // therefore have to stay plain ASCII.
    void campo(const char *nome, const char *valor) { campo(nome, QString::fromUtf8(valor)); }
    std::vector<OperacaoMDFe> lista() && { return std::move(m_ops); }

private:
    std::vector<OperacaoMDFe> m_ops;
};

// The owner fields of a vehicle, the tractor's or the trailer's.
struct CamposDoProprietario {
    // The mapping names differ between tractor and trailer (CPF_rodo_28 against CPF_rodo_37), so
    // they are passed in as data and one routine serves both.
    const char *cpf, *cnpj, *nome, *ie;
};

// The schema takes the owner's IE and UF only together: a CPF owner gets IE "0".
void proprietarioDoVeiculo(ListaDoMDFe &l, const CamposDoProprietario &c, const QString &documento, const QString &nome,
                           const QString &ie)
{
    // One of the two document fields is set and the other is not mentioned at all. The length
    // decides: "123.456.789-09" has 14 characters and is a CPF, "12.345.678/0001-95" has 18 and is
    // a CNPJ. The document must therefore arrive with its mask, since a bare 14-digit CNPJ would
    // count as a CPF.
    const bool cpf = ehCpf(documento);
    l.campo(cpf ? c.cpf : c.cnpj, shell::TiraMascaraDocumento(documento));
    l.campo(c.nome, semAcentos(nome));
    l.campo(c.ie, cpf ? QStringLiteral("0") : semPontuacao(ie));
}

} // namespace

// Copies first and queries afterwards, because the queries take their keys from the record:
// Filial, NumeroDaViagem, Manifesto and UfDestino must be filled before the first one opens.
// Nothing is validated here. An exception from a query abandons the partly filled record.
DadosDoMDFe leDadosDoMDFe(data::ProviderConnection *licenca, const data::ClientDataSet &viagem,
                          const data::ClientDataSet &manifesto, const shell::TConfig &config,
                          const QDateTime &dataDoServidor)
{
    DadosDoMDFe d;
    d.Uf = config.Uf;
    d.Ambiente = config.Ambiente;
    d.CnpjFilial = config.CnpjFilial;
    d.Inscricao = config.Inscricao;
    d.NomeFantasia = config.NomeFantasia;
    d.RazaoSocial = config.RazaoSocial;
    d.Filial = config.Filial;
    d.TipoDeEndereco = config.TipoDeEndereco;
    d.Endereco = config.Endereco;
    d.Numero = config.Numero;
    d.Bairro = config.Bairro;
    d.Cidade = config.Cidade;
    d.Cep = config.Cep;
    d.Fone = config.Fone;
    d.EMail = config.EMail;

    // The trip's own branch, kept apart from d.Filial of the session: the queries are keyed by the
    // branch of the trip, while the emitter's data comes from the session.
    d.FilialDaViagem = campoDoConteudo(viagem, "Filial");
    d.NumeroDaViagem = campoDoConteudo(viagem, "NumeroDaViagem");
    d.CodigoIBGE = campoDoConteudo(viagem, "CodigoIBGE");
    d.Placa = campoDoConteudo(viagem, "Placa");
    d.SegundaPlaca = campoDoConteudo(viagem, "SegundaPlaca");
    d.Motorista = campoDoConteudo(viagem, "Motorista");
    d.NomeDoMotorista = campoDoConteudo(viagem, "NomeDoMotorista");
    d.Proprietario = campoDoConteudo(viagem, "Proprietario");
    d.NomeDoProprietario = campoDoConteudo(viagem, "NomeDoProprietario");
    d.IEProprietario = campoDoConteudo(viagem, "IEProprietario");
    d.UfProprietario = campoDoConteudo(viagem, "UfProprietario");
    d.SegundoProprietario = campoDoConteudo(viagem, "SegundoProprietario");
    d.NomeSegundoProprietario = campoDoConteudo(viagem, "NomeSegundoProprietario");
    d.IESegundoProprietario = campoDoConteudo(viagem, "IESegundoProprietario");
    d.UfSegundoProprietario = campoDoConteudo(viagem, "UfSegundoProprietario");
    d.UfVeiculo = campoDoConteudo(viagem, "UfVeiculo");
    d.UfVeiculoReboque = campoDoConteudo(viagem, "UfVeiculoReboque");
    d.CapacidadeEmKg = numeroDoConteudo(viagem, "CapacidadeEmKg");
    d.CapacidadeEmKgReb = numeroDoConteudo(viagem, "CapacidadeEmKgReb");
    d.Lacre = campoDoConteudo(viagem, "Lacre");

    // Manifesto keeps its leading zeros here, because the key, cMDF and the batch id use it as
    // stored and nMDF strips them later.
    d.Manifesto = campoDoManifesto(manifesto, viagem, "Manifesto");
    d.UfDestino = campoDoManifesto(manifesto, viagem, "UfDestino");
    d.CidadeDestino = campoDoManifesto(manifesto, viagem, "CidadeDestino");
    d.IBGEDestino = campoDoManifesto(manifesto, viagem, "IBGEDestino");
    d.DataDoServidor = dataDoServidor;

    // Shared by the CT-e keys, the count and the totals. The values are trimmed at this point
    // because the record holds them as read.
    const QList<data::Param> chave{{QStringLiteral("Filial"), d.FilialDaViagem.trimmed()},
                                   {QStringLiteral("NumeroDaViagem"), d.NumeroDaViagem.trimmed()},
                                   {QStringLiteral("Serie"), SerieDoMDFe},
                                   {QStringLiteral("Manifesto"), d.Manifesto.trimmed()}};
    // The route is found by the pair of emitter and destination states, not by the manifest. With
    // no row for the pair, Percurso stays empty and no infPercurso group is written.
    percorreConsultaDoMDFe(licenca, consulta::PercursoDoMDFe,
                           {{QStringLiteral("UfOrigem"), d.Uf.trimmed()}, {QStringLiteral("UfDestino"), d.UfDestino.trimmed()}},
                           [&](const ClientDataSet &ds) { d.Percurso << campoDoConteudo(ds, "UfPercurso"); });
    percorreConsultaDoMDFe(licenca, consulta::ChavesDosCTeDoManifesto, chave,
                           [&](const ClientDataSet &ds) { d.ChavesCTe << campoDoConteudo(ds, "DACTE"); });
    // The count has its own query instead of being the size of ChavesCTe, so qCTe follows this
    // result and the infCTe groups follow the keys.
    percorreConsultaDoMDFe(licenca, consulta::QuantidadeDeCTeDoManifesto, chave,
                           [&](const ClientDataSet &ds) { d.QuantidadeDeCTe = int(numeroDoConteudo(ds, "Quantidade")); });
    percorreConsultaDoMDFe(licenca, consulta::TotalGeralDoManifesto, chave, [&](const ClientDataSet &ds) {
        d.ValorDaNota = numeroDoConteudo(ds, "ValorDaNota");
        d.Peso = numeroDoConteudo(ds, "Peso");
    });
    percorreConsultaDoMDFe(licenca, consulta::ObservacoesDoMDFe,
                           {{QStringLiteral("Filial"), d.FilialDaViagem.trimmed()},
                            {QStringLiteral("NumeroDaViagem"), d.NumeroDaViagem.trimmed()}},
                           [&](const ClientDataSet &ds) { d.Observacoes << campoDoConteudo(ds, "Observacao"); });
    return d;
}

// The number goes in twice: "00001234" is passed without its leading zeros as the document number
// and as stored for the code part. Date, series, model and emission type must equal what
// conteudoDoMDFe writes in the identification fields; a change in one place alone makes the key
// disagree with the document.
QString chaveDoMDFe(const DadosDoMDFe &d)
{
    return fiscal::TfdCTEUtils::ChaveDeAcesso(fiscal::mdfe::CodigoDaUFMDFe(d.Uf.trimmed()),
                                              d.DataDoServidor.toString(QStringLiteral("yyyy-MM-dd")),
                                              shell::TiraMascaraDocumento(d.CnpjFilial), QStringLiteral("58"),
                                              QStringLiteral("1"), shell::TiraZerosAEsquerda(d.Manifesto.trimmed()),
                                              QStringLiteral("1"), d.Manifesto.trimmed());
}

// Blank source values are still written as empty fields, which leaves the check of required fields
// to the adapter. The access key itself is not written, only its last character, as cDV.
std::vector<OperacaoMDFe> conteudoDoMDFe(const DadosDoMDFe &d)
{
    ListaDoMDFe l;
    const QString chave = chaveDoMDFe(d);

    // ide
    l.campo("versao_2", "1.00");
    l.campo("cUF_5", fiscal::mdfe::CodigoDaUFMDFe(d.Uf.trimmed()));
    // Anything but the exact word "Produção", a blank or another letter case included, gives "2",
    // the test environment, so a mistyped setting does not issue a real document.
    l.campo("tpAmb_6", d.Ambiente.trimmed() == QString::fromUtf8("Produção") ? "1" : "2");
    l.campo("tpEmit_7", "1");
    l.campo("mod_8", "58");
    l.campo("serie_9", "1");
    l.campo("nMDF_10", shell::TiraZerosAEsquerda(d.Manifesto.trimmed()));
    l.campo("cMDF_11", d.Manifesto.trimmed());
    l.campo("cDV_12", chave.right(1));
    l.campo("modal_13", "1");
    l.campo("dhEmi_14", d.DataDoServidor.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    l.campo("tpEmis_15", "1");
    l.campo("procEmi_16", "0");
    l.campo("verProc_17", "1.0");
    l.campo("UFIni_18", d.Uf);
    l.campo("UFFim_19", d.UfDestino.trimmed());
    // "35.503.08" becomes "3550308". The code comes from the trip row and serves both the loading
    // city and the emitter's cMun_35, each time beside the city name from the session.
    const QString municipio = ibgeSemMascara(d.CodigoIBGE);
    l.grupo("infMunCarrega");
    l.campo("cMunCarrega_21", municipio);
    l.campo("xMunCarrega_22", semAcentos(d.Cidade));
    l.salva("infMunCarrega");
    for (const QString &uf : d.Percurso) {
        l.grupo("infPercurso");
        l.campo("UFPer_24", uf.trimmed());
        l.salva("infPercurso");
    }

    // emit
    l.campo("CNPJ_26", shell::TiraMascaraDocumento(d.CnpjFilial));
    l.campo("IE_27", semPontuacao(d.Inscricao));
    // The installation may supply a company name for this branch; an empty answer falls back to
    // the session's RazaoSocial.
    const QString razaoDaFirma = instalacao::razaoSocialDoEmitenteMDFe(d.NomeFantasia, d.Filial);
    l.campo("xNome_28", semAcentos(razaoDaFirma.isEmpty() ? d.RazaoSocial : razaoDaFirma));
    l.campo("xFant_29", semAcentos(d.NomeFantasia));
    l.campo("xLgr_31", semAcentos(d.TipoDeEndereco) + QLatin1Char(' ') + semAcentos(d.Endereco));
    l.campo("nro_32", semAcentos(d.Numero));
    l.campo("xCpl_33", QString());
    l.campo("xBairro_34", semAcentos(d.Bairro));
    l.campo("cMun_35", municipio);
    l.campo("xMun_36", semAcentos(d.Cidade));
    l.campo("CEP_37", cepDoEmitente(d.Cep));
    l.campo("UF_38", d.Uf);
    l.campo("fone_39", foneDoEmitente(d.Fone));
    l.campo("email_40", d.EMail.trimmed());

    // road modal
    l.campo("versaoModal_42", "1.00");
    // rodo stays open until its save further down: condutor, veicReboque and disp are opened and
    // saved inside it and have to stay between the two.
    l.grupo("rodo");
    l.campo("RNTRC_rodo_2", "00000000");
    l.campo("CIOT_rodo_3", "000000000000");
    l.campo("cInt_rodo_5", "001");
    l.campo("placa_rodo_6", placaSemTraco(d.Placa));
    l.campo("tara_rodo_7", "5000");
    l.campo("capKG_rodo_8", text::formatFloat(u"#####0", d.CapacidadeEmKg));
    l.campo("capM3_rodo_9", "400");
    l.campo("RNTRC_rodo_11", "00000000");
    proprietarioDoVeiculo(l, {"CPF_rodo_28", "CNPJ_rodo_29", "xNome_rodo_30", "IE_rodo_31"}, d.Proprietario, d.NomeDoProprietario,
                          d.IEProprietario);
    l.campo("UF_rodo_32", d.UfProprietario.trimmed());
    l.campo("tpProp_33", "0");
    l.campo("tpRod_rodo_34", "01");
    l.campo("tpCar_rodo_35", "00");
    l.campo("UF_rodo_36", d.UfVeiculo.trimmed());
    l.grupo("condutor");
    l.campo("xNome_rodo_13", semAcentos(d.NomeDoMotorista));
    l.campo("CPF_rodo_14", shell::ApenasDigitos(d.Motorista));
    l.salva("condutor");
    l.grupo("veicReboque");
    // Without a trailer the group is still opened and saved, with these six fields empty and no
    // owner or state fields. A SegundaPlaca holding just the hyphen of its mask counts as no
    // trailer.
    if (!temSegundaPlaca(d.SegundaPlaca)) {
        for (const char *nome : {"cInt_rodo_16", "placa_rodo_17", "tara_rodo_18", "capKG_rodo_19", "capM3_rodo_20", "RNTRC_rodo_22"})
            l.campo(nome, QString());
    } else {
        l.campo("cInt_rodo_16", "002");
        l.campo("placa_rodo_17", placaSemTraco(d.SegundaPlaca));
        l.campo("tara_rodo_18", "5000");
        l.campo("capKG_rodo_19", text::formatFloat(u"#####0", d.CapacidadeEmKgReb));
        l.campo("capM3_rodo_20", "400");
        l.campo("RNTRC_rodo_22", "00000000");
        proprietarioDoVeiculo(l, {"CPF_rodo_37", "CNPJ_rodo_38", "xNome_rodo_39", "IE_rodo_40"}, d.SegundoProprietario,
                              d.NomeSegundoProprietario, d.IESegundoProprietario);
        l.campo("UF_rodo_41", d.UfSegundoProprietario.trimmed());
        l.campo("tpProp_42", "0");
        l.campo("tpCar_rodo_43", "00");
        l.campo("UF_rodo_44", d.UfVeiculoReboque.trimmed());
    }
    l.salva("veicReboque");
    l.grupo("disp");
    l.campo("CNPJForn_rodo_25", "00000000000000");
    l.campo("CNPJPg_rodo_26", "00000000000000");
    l.campo("nCompra_rodo_27", "000");
    l.salva("disp");
    l.salva("rodo");

    // documents
    l.grupo("infMunDescarga");
    // One unloading city serves the whole manifest. Its group is saved before the CT-e groups
    // begin, so each infCTe comes after it in the list rather than inside it.
    l.campo("cMunDescarga_46", ibgeSemMascara(d.IBGEDestino));
    l.campo("xMunDescarga_47", semAcentos(d.CidadeDestino));
    l.salva("infMunDescarga");
    for (const QString &chaveCTe : d.ChavesCTe) {
        l.grupo("infCTe");
        l.campo("chCTe_49", chaveCTe.trimmed());
        l.campo("SegCodBarra_50", QString());
        l.salva("infCTe");
    }

    // totals, seals, additional information
    l.campo("qCTe_69", QString::number(d.QuantidadeDeCTe));
    // The point is passed explicitly because XML amounts need it whatever the regional settings:
    // 1234.5 is written as "1234.50" here and as "1234.5000" for the weight.
    l.campo("vCarga_73", text::formatFloat(u"#######0.00", d.ValorDaNota, text::kPoint));
    l.campo("cUnid_74", "01");
    l.campo("qCarga_75", text::formatFloat(u"#######0.0000", d.Peso, text::kPoint));
    l.grupo("lacres");
    // Leading blanks go before the cut, so they do not use up the 60 characters.
    l.campo("nLacre_77", shell::TiraEspacosAEsquerda(d.Lacre).left(60));
    l.salva("lacres");
    l.campo("infAdFisco_79", QString());
    QString observacao;
    // Each line is preceded by a space: "A" and "B" give " A B", and the final trim leaves "A B".
    for (const QString &linha : d.Observacoes)
        observacao += QLatin1Char(' ') + linha.trimmed();
    l.campo("infCpl_80", shell::RemoveAcentos(observacao).trimmed());
    return std::move(l).lista();
}

// Applies strictly in list order and catches nothing, so an exception from the adapter stops at
// the operation that caused it, with the earlier ones already applied.
void aplicaNoAdaptador(fiscal::mdfe::TfdMDFeDatasetX &ds, const std::vector<OperacaoMDFe> &ops)
{
    for (const OperacaoMDFe &op : ops) {
        switch (op.tipo) {
        case Tipo::IncluirGrupo: ds.IncluirGrupo(op.nome); break;
        case Tipo::DefinirCampo: ds.DefinirCampo(op.nome, op.valor); break;
        case Tipo::SalvarGrupo: ds.SalvarGrupo(op.nome); break;
        }
    }
}

// The content is computed before the adapter is touched, so a failure there leaves `ds` as it was.
// Mapping file and section come before CarregarConfiguracao(), which needs them, and the
// operations run only once IncluirDocumento() has opened the document. An exception along the way
// leaves the document unsaved.
QString montaLoteDoMDFe(fiscal::mdfe::TfdMDFeDatasetX &ds, const QString &mappingFileName, const DadosDoMDFe &d)
{
    const std::vector<OperacaoMDFe> ops = conteudoDoMDFe(d);
    ds.SetMappingFileName(mappingFileName);
    ds.SetConfigSection(QStringLiteral("XMLENVIO"));
    ds.CarregarConfiguracao();
    ds.PrepararLote();
    ds.SetVersao(QStringLiteral("1.00"));
    ds.SetIdLote(d.Manifesto.trimmed());
    ds.IncluirDocumento();
    aplicaNoAdaptador(ds, ops);
    ds.SalvarDocumento();
    QString xml;
    ds.ObterLoteXml(xml);
    return xml;
}

} // namespace cv::manifests::mdfe
