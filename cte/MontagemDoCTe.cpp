/*
 * Turns the marked bills of a dataset into the XML of one CT-e batch by filling a layout dataset,
 * field by field, through XPath names. monta resets what the last batch left, then montaUm takes
 * each marked row through identification, header, parties, values, cargo and documents before the
 * layout dataset produces the XML. The header step must run first, as later steps read its choices
 * back from the layout dataset. Look-ups go through a cache that lasts one batch, and numbering
 * goes to the server. The classes at the end answer both over the remote connection with
 * parameterised queries and server calls.
 */
#include "cte/MontagemDoCTe.h"

#include "cte/Instalacao.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

namespace cv::cte {

namespace {

// Takes the place of party names in partes when the environment is not production.
const QString kHomologacao = QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

QString aDe(const QString &t) { return shell::RemoveAcentos(t); }

// Numbers for the XML need a point as decimal separator whatever the machine's locale, so the
// field formats below go through here.
QString pontoDecimal(QStringView mascara, double valor) { return text::formatFloat(mascara, valor, text::kPoint); }

} // namespace

// ---- text rules -----------------------------------------------------------------------------

namespace regra {

// Drops points, hyphens and slashes: "12.345.678-9" becomes "123456789". Other text passes
// unchanged, so a word in place of a number survives.
QString inscricao(const QString &ie)
{
    QString t = ie.trimmed();
    for (const QChar c : {u'.', u'-', u'/'})
        t = t.remove(c).trimmed();
    return t;
}

// Judges by the length with the mask on: a masked CPF has 14 characters and a masked CNPJ 18, so
// the limit of 15 parts them. The argument must therefore arrive masked. One member of the result
// is always empty, and callers write both.
Documento documento(const QString &cnpjOuCpf)
{
    const QString t = cnpjOuCpf.trimmed();
    if (t.size() < 15)
        return {QString(), shell::TiraMascaraDocumento(t)};
    return {shell::TiraMascaraDocumento(t), QString()};
}

// The text is cut to 60 after each pass, so the limit holds even if removing accents changes the
// length. The last trim drops a blank left at either end, including a blank separator when both
// parts are empty.
QString logradouro(const QString &tipo, const QString &rua, const QString &separador)
{
    QString t = (aDe(tipo.trimmed()) + separador + aDe(rua.trimmed())).left(60);
    t = fiscal::RemoverAcentos(t).left(60);
    return t.trimmed().left(60);
}

// Two rules, chosen by installation. Where only digits are accepted, "123-A" gives "123", a text
// without digits gives "0" and at most six digits are kept. Elsewhere the text stays, without
// accents, and an empty one becomes "SN".
QString numero(const QString &numero, const QString &instalacao)
{
    if (instalacao::numeroSoComDigitos(instalacao)) {
        const QString d = shell::ApenasDigitos(numero.trimmed()).trimmed();
        return d.isEmpty() ? QStringLiteral("0") : d.left(6).trimmed();
    }
    const QString t = numero.trimmed();
    return t.isEmpty() ? QStringLiteral("SN") : aDe(t);
}

// Picks the digits by position, skipping the characters at 2 and 6: "35.503.08" gives "3550308".
// The code must come with its separators, since one without them would lose digits; an empty code
// stays empty.
QString municipio(const QString &codigoComPontos)
{
    return codigoComPontos.mid(0, 2) + codigoComPontos.mid(3, 3) + codigoComPontos.mid(7, 2);
}

// Keeps at most the first eight digits, so "01310-100" is reduced to "01310100" before the call
// that fixes the width at eight.
QString cep(const QString &cep)
{
    return shell::IncrementaComZeros(shell::ApenasDigitos(cep.trimmed()).left(8), 0, 8);
}

// Every non-digit goes before the length is judged, so a mobile typed with its punctuation keeps
// all its digits; a number outside the layout's range is left out rather than cut into another.
QString fone(const QString &fone, int minimo, int maximo)
{
    const QString digitos = shell::ApenasDigitos(fone);
    // Both limits are inclusive. With 7 to 12, eleven digits pass and five or thirteen come back
    // empty.
    return digitos.size() >= minimo && digitos.size() <= maximo ? digitos : QString();
}

QString dinheiro(double valor) { return pontoDecimal(u"#######0.00", valor); }
QString aliquota(double valor) { return pontoDecimal(u"#0.00", valor); }
// The installation decides between whole units and four decimals: 12.5 is written "12.5000" under
// the second mask.
QString peso(double valor, const QString &instalacao)
{
    return pontoDecimal(instalacao::pesosSemDecimais(instalacao) ? u"#######0" : u"########0.0000", valor);
}
QString pesoDaNota(double valor) { return pontoDecimal(u"#######0.000", valor); }
QString volumes(double valor) { return pontoDecimal(u"#######0", valor); }

} // namespace regra

// ---- the build --------------------------------------------------------------------------------

struct MontaLoteCTe::Identidade {
    // "data" holds the 10 characters of the date and "dataHora" the 19 of date and time. "numero"
    // can carry leading zeros, and "digito" is the last character of the key.
    QString chave, numero, codigoNumerico, data, dataHora, digito;
    // Both can be false: a service code above "80" is neither, and montaUm then writes no cargo
    // and no complement group.
    bool normal = false, complemento = false;
};

// The answers of one batch: the data the look-ups read does not change while a batch is built,
// and the next batch asks again. An error is not kept: it ends the build.
class MontaLoteCTe::RespostasDoLote : public ConsultasDoLote {
public:
    // Keeps a reference and owns nothing: the look-up object passed in has to outlive the whole
    // build.
    explicit RespostasDoLote(ConsultasDoLote &consultas) : m_de(consultas) {}
    // Has to clear each of the tables below. A new look-up with its own table needs a line here,
    // or the answers of one batch would carry over into the next.
    void esquece()
    {
        m_filiais.clear();
        m_ibge.clear();
        m_tarifas.clear();
        m_cotacoes.clear();
        m_emitentes.clear();
        m_complementos.clear();
        m_motoristas.clear();
        m_vendedores.clear();
        m_vencimentos.clear();
        m_coletas.clear();
    }

    DadosDaFilial dadosDaFilial(const QString &filial) override
    {
        return lembrada(m_filiais, filial, [&] { return m_de.dadosDaFilial(filial); });
    }
    QString codigoIbge(const QString &cidade, const QString &uf) override
    {
        return lembrada(m_ibge, QStringList{cidade, uf}, [&] { return m_de.codigoIbge(cidade, uf); });
    }
    std::optional<std::pair<QString, QString>> nomeDoEmitente(const QString &instalacao, const QString &filial) override
    {
        return lembrada(m_emitentes, QStringList{instalacao, filial}, [&] { return m_de.nomeDoEmitente(instalacao, filial); });
    }
    QString chaveDoComplemento(const QString &dacteOrigem) override
    {
        return lembrada(m_complementos, dacteOrigem, [&] { return m_de.chaveDoComplemento(dacteOrigem); });
    }
    std::optional<Vendedor> vendedorDoPagador(const QString &cnpj) override
    {
        return lembrada(m_vendedores, cnpj, [&] { return m_de.vendedorDoPagador(cnpj); });
    }
    std::optional<QDate> vencimentoEmAberto(const QString &cnpj) override
    {
        return lembrada(m_vencimentos, cnpj, [&] { return m_de.vencimentoEmAberto(cnpj); });
    }
    QString motoristaDoVeiculo(const QString &placa) override
    {
        return lembrada(m_motoristas, placa, [&] { return m_de.motoristaDoVeiculo(placa); });
    }
    QString observacaoDaTarifa(const QString &tabela, const QString &vigencia, const QString &rota, const QString &tarifa) override
    {
        return lembrada(m_tarifas, QStringList{tabela, vigencia, rota, tarifa},
                        [&] { return m_de.observacaoDaTarifa(tabela, vigencia, rota, tarifa); });
    }
    QString usuarioDaCotacao(const QString &filial, const QString &controle) override
    {
        return lembrada(m_cotacoes, QStringList{filial, controle}, [&] { return m_de.usuarioDaCotacao(filial, controle); });
    }
    std::optional<Coleta> coleta(const QString &filial, const QString &controle) override
    {
        return lembrada(m_coletas, QStringList{filial, controle}, [&] { return m_de.coleta(filial, controle); });
    }

private:
    // The question is asked before anything is inserted, so a look-up that throws leaves no entry
    // and would be asked again. A "not found" answer, such as an empty optional or an empty
    // string, is an answer like the others and is remembered. With 50 bills from one payer the
    // server is asked once.
    template <typename Chave, typename Valor, typename Pergunta>
    static Valor lembrada(QHash<Chave, Valor> &respostas, const Chave &chave, Pergunta pergunta)
    {
        auto it = respostas.constFind(chave);
        if (it == respostas.constEnd())
            it = respostas.insert(chave, pergunta());
        return it.value();
    }

    ConsultasDoLote &m_de;
    QHash<QString, DadosDaFilial> m_filiais;
    // Keys made of several parts are lists, not joined text, so "AB" with "C" and "A" with "BC"
    // stay two questions.
    QHash<QStringList, QString> m_ibge, m_tarifas, m_cotacoes;
    QHash<QStringList, std::optional<std::pair<QString, QString>>> m_emitentes;
    QHash<QString, QString> m_complementos, m_motoristas;
    QHash<QString, std::optional<Vendedor>> m_vendedores;
    QHash<QString, std::optional<QDate>> m_vencimentos;
    QHash<QStringList, std::optional<Coleta>> m_coletas;
};

// The caller's look-ups are wrapped at once, so the steps of the build reach them through the
// cache and not directly. The wrapper refers to the object passed in and does not own it.
MontaLoteCTe::MontaLoteCTe(fiscal::TfdCTeDataSet &dataSet, const ConfiguracaoDoLote &configuracao, ConsultasDoLote &consultas,
                           ServidorDoLote &servidor)
    : m_ds(dataSet), m_cfg(configuracao), m_respostas(std::make_unique<RespostasDoLote>(consultas)),
      m_servidor(servidor)
{
}

// Defined here because the unique_ptr needs the complete RespostasDoLote to destroy it, and that
// class is known only in this source.
MontaLoteCTe::~MontaLoteCTe() = default;

// The three version tests compare the configured text exactly. A text that matches none makes all
// three false, and the many "not vm103" branches then treat it like the later layouts.
bool MontaLoteCTe::vm103() const { return m_cfg.versaoManualCTe.trimmed() == QLatin1String("vm103"); }
bool MontaLoteCTe::vm104() const { return m_cfg.versaoManualCTe.trimmed() == QLatin1String("vm104"); }
// The 2.00 layout takes 6 to 14 digits; the older ones 7 to 12.
QString MontaLoteCTe::fone(const QString &texto) const
{
    return vm200() ? regra::fone(texto) : regra::fone(texto, 7, 12);
}

bool MontaLoteCTe::vm200() const { return m_cfg.versaoManualCTe.trimmed() == QLatin1String("vm200"); }

// The dataset finds a name by scanning every field: each path is looked up once per build.
QString MontaLoteCTe::nomeDoCampo(const QString &xpath)
{
    // An xpath missing from the layout ends the build with an exception instead of being skipped.
    // This is why fields that exist in some layouts alone sit behind version tests throughout the
    // steps below: writing one in the wrong version stops the batch.
    auto it = m_nomes.constFind(xpath);
    if (it == m_nomes.constEnd()) {
        const QString nome = m_ds.NomeDoCampo(xpath);
        if (nome.isEmpty())
            throw fiscal::EfdCTeException(QStringLiteral("Campo \"%1\" não encontrado").arg(xpath));
        // the dataset folds every name it is given; folded here once, it finds it at once
        it = m_nomes.insert(xpath, nome.toCaseFolded());
        // Reads through le pass here as well as writes. monta does not clear this set together
        // with the name table, so it gathers paths across batches.
        m_escritos.insert(xpath);
    }
    return it.value();
}

// The pointer belongs to the layout dataset. It is remembered until monta clears the table at the
// next batch, so the groups must not be rebuilt while CT-es are being filled.
fiscal::XsdClientDataSetHandler *MontaLoteCTe::parte(const QString &nome)
{
    auto it = m_partes.constFind(nome);
    if (it == m_partes.constEnd())
        it = m_partes.insert(nome, m_ds.Parte(nome));
    return it.value();
}

// Opens an entry of a repeating group. It goes with salvaParte on the same name, and the fields of
// the group are written between the two; one entry per pair.
void MontaLoteCTe::incluiParte(const QString &nome) { parte(nome)->AppendIfBrowsing(); }

void MontaLoteCTe::salvaParte(const QString &nome) { parte(nome)->PostIfEditing(); }

// The key is the dataset's address and the name's pointer, not its text, so callers pass string
// literals. The same name from another address costs one more search and finds the same field. The
// field pointers are dropped at the start of each batch.
data::Field *MontaLoteCTe::coluna(data::ClientDataSet &ds, const char *nome)
{
    const std::pair<const data::ClientDataSet *, const char *> chave{&ds, nome};
    auto it = m_colunas.constFind(chave);
    if (it == m_colunas.constEnd())
        it = m_colunas.insert(chave, ds.fieldByName(QLatin1String(nome)));
    return it.value();
}

QString MontaLoteCTe::textoDaLinha(data::ClientDataSet &ds, const char *nome) { return coluna(ds, nome)->asString(); }
double MontaLoteCTe::valorDaLinha(data::ClientDataSet &ds, const char *nome) { return coluna(ds, nome)->asFloat(); }
QString MontaLoteCTe::aparado(data::ClientDataSet &ds, const char *nome) { return textoDaLinha(ds, nome).trimmed(); }

// The value goes in as text, so callers format numbers and dates beforehand with the rules above.
void MontaLoteCTe::escreve(const QString &xpath, const QString &valor) { m_ds.Campo(nomeDoCampo(xpath))->setText(valor); }

// Lets a later step follow a choice an earlier one has written for the current CT-e, without
// working it out again. It reads whatever the field holds, so the writing step must have run.
QString MontaLoteCTe::le(const QString &xpath) { return m_ds.Campo(nomeDoCampo(xpath))->asString(); }

// Prefix and name are joined as they are, so the prefix has to end in a slash. Names may
// themselves contain a path, as "semData/tpPer" does.
void MontaLoteCTe::vazios(const QString &prefixo, std::initializer_list<const char *> campos)
{
    for (const char *c : campos)
        escreve(prefixo + QLatin1String(c), QString());
}

// An entry of a repeating group with every field empty: the layout dataset leaves it out of the XML.
void MontaLoteCTe::entradaVazia(const QString &parte, const QString &prefixo, std::initializer_list<const char *> campos)
{
    incluiParte(parte);
    vazios(prefixo, campos);
    salvaParte(parte);
}

// Builds the batch in one pass. Any exception leaves without XML, even if earlier bills were
// already numbered and added to the list. Afterwards the bills' cursor stands past the last row,
// so a caller that needs its row must keep it.
QString MontaLoteCTe::monta(data::ClientDataSet &ctes, data::ClientDataSet *lista, const QString &lote)
{
    m_respostas->esquece();
    // Asked once per batch: the bills that already have a key share this date, while newly
    // numbered ones take theirs from the numbering answer.
    m_dataDoServidor = m_servidor.dataDoCTe(m_cfg.filial.trimmed());
    const ConsultasDoLote::DadosDaFilial filial = m_respostas->dadosDaFilial(m_cfg.filial.trimmed());
    m_municipioDaFilial = filial.codigoIbge;
    m_rntrc = filial.rntrc;
    m_codigoUF.clear();
    // Each entry has the form state=code, so "SP=35" gives "35" for SP. The pass through an
    // integer normalises the code. Without a match the build stops here, before the layout dataset
    // is touched.
    for (const QString &par : fiscal::ParesDeEstados())
        if (par.section(u'=', 0, 0) == m_cfg.uf.trimmed())
            m_codigoUF = QString::number(par.section(u'=', 1).toInt());
    if (m_codigoUF.isEmpty())
        throw fiscal::EfdCTeException(QString::fromUtf8("UF não encontrada"));
    // the groups are built from the schemas once per dataset (the costly part); later
    // batches only empty them
    // asked without the throwing accessor, whose error would go to the exception log each batch
    if (m_ds.ConfigSection() != QLatin1String("XMLENVIO") || !m_ds.TemDataSetCTe()) {
        m_ds.SetConfigSection(QStringLiteral("XMLENVIO"));
        m_ds.CreateDataSets();
    } else {
        m_ds.EsvaziarDataSets();
    }
    // The steps above may have created the groups anew, so remembered names and group pointers
    // cannot be trusted past this point. Column pointers go too, as the caller may pass other
    // datasets this time.
    m_nomes.clear();
    m_partes.clear();
    m_colunas.clear();
    for (ctes.first(); !ctes.eof(); ctes.next())
        if (aparado(ctes, "Marcada") == QLatin1String("SIM"))
            montaUm(ctes, lista, lote);
    QString xml;
    m_ds.LoteCTe(xml);
    return xml;
}

// Gives the bill its key, number, code and dates in one of two ways. A status other than "000"
// means it already has a key in "DACTE", and the parts are read from there. Status "000" asks the
// server for a new number, which has effects there, so call this once per bill.
MontaLoteCTe::Identidade MontaLoteCTe::identidade(data::ClientDataSet &ctes, const QString &lote)
{
    Identidade id;
    const QString versao = m_cfg.versaoManualCTe.trimmed();
    const QString dacte = aparado(ctes, "DACTE");
    if (aparado(ctes, "CodigoDoErroCte") != QLatin1String("000")) {
        id.chave = dacte;
        id.numero = QStringLiteral("0") + aparado(ctes, "Conhecimento");
        // A key has 44 characters, and the code follows the first 34. In 1.03 it fills nine
        // places, 34 to 42. Later layouts put the emission type at 34 and an eight-digit code at
        // 35 to 42. The check digit is at 43 in both.
        id.codigoNumerico = vm103() ? dacte.mid(34, 9) : dacte.mid(35, 8);
        // The server's text holds the date in its first 10 characters and the 19 of date and time
        // right behind it, so the second part starts at 10.
        id.data = m_dataDoServidor.mid(0, 10);
        id.dataHora = m_dataDoServidor.mid(10, 19);
    } else {
        QString numeracao;
        // A copy, because the call below may write another code into it. The member changes only
        // after the answer has been accepted.
        QString codigoUF = m_codigoUF;
        const QString controle = aparado(ctes, "Controle");
        // a bill that cannot be numbered stops the batch: nothing unnumbered is signed or sent
        try {
            numeracao = m_servidor.controleDeNumeracaoCTe(textoDaLinha(ctes, "FilialLancamento"), textoDaLinha(ctes, "Controle"),
                                                          textoDaLinha(ctes, "SerieDoConhecimento"), codigoUF, lote.trimmed(),
                                                          versao);
        } catch (const std::exception &e) {
            throw ErroDaMontagem(QString::fromUtf8("Falha na numeração do CT-e do conhecimento %1 (chave \"%2\"): %3")
                                     .arg(controle, dacte, QString::fromUtf8(e.what())));
        }
        // The last piece read starts at 71 and is 19 long, so 90 characters are the least that
        // fills each field. A shorter answer would give cut-off dates without any error.
        if (numeracao.size() < 90)
            throw ErroDaMontagem(QString::fromUtf8("Numeração do CT-e do conhecimento %1 incompleta: \"%2\"").arg(controle, numeracao));
        // The code returned by the server replaces the one found from the configured state and
        // stays in force for the following bills. It must be taken before the key is built below,
        // since the key starts with it.
        if (!codigoUF.trimmed().isEmpty())
            m_codigoUF = codigoUF.trimmed();
        // The answer is read by position: the key at 0 to 43, the number at 53 to 61, the code
        // within 62 to 70, and the date and time at 71 to 89. The plain date is the first 10
        // characters of that last part.
        id.numero = numeracao.mid(53, 9);
        id.data = numeracao.mid(71, 10);
        id.dataHora = numeracao.mid(71, 19);
        if (vm103()) {
            // For 1.03 the key is taken as the server sent it. The other layouts use the last
            // eight of the nine code characters, compute the key from the parts and compare it
            // with the server's.
            id.chave = numeracao.left(44);
            id.codigoNumerico = numeracao.mid(62, 9);
        } else {
            id.codigoNumerico = numeracao.mid(63, 8);
            id.chave = fiscal::TfdCTEUtils::ChaveDeAcesso(m_codigoUF, id.data, shell::TiraMascaraDocumento(m_cfg.cnpjFilial.trimmed()),
                                                         QStringLiteral("57"), QStringLiteral("1"), id.numero, QStringLiteral("1"),
                                                         id.codigoNumerico);
            // the return processing finds the CT-e by the key the server stored
            if (id.chave != numeracao.left(44).trimmed())
                throw ErroDaMontagem(QString::fromUtf8("A chave do CT-e do conhecimento %1 difere da gravada no servidor (%2 / %3).")
                                         .arg(controle, id.chave, numeracao.left(44).trimmed()));
        }
    }
    id.digito = id.chave.right(1);
    const QString servico = aparado(ctes, "Servico");
    // A text comparison, right for two-character codes: "02" is below "80" and "81" is not. A
    // one-character "9" would sort after "80".
    id.normal = servico < QLatin1String("80");
    id.complemento = servico == QLatin1String("80");
    return id;
}

// Fills one CT-e from the current row. The identity comes first, so a bill that cannot be numbered
// ends the batch before it gets a list row or an entry in the layout dataset.
void MontaLoteCTe::montaUm(data::ClientDataSet &ctes, data::ClientDataSet *lista, const QString &lote)
{
    const Identidade id = identidade(ctes, lote);
    // The list is optional. Its row takes the key and number just settled, not the ones in the
    // bill's own row, and "ReEnvia" is set to "NAO" because the document is on its way.
    if (lista) {
        lista->append();
        coluna(*lista, "FilialLancamento")->setAsString(textoDaLinha(ctes, "FilialLancamento"));
        coluna(*lista, "Controle")->setAsString(textoDaLinha(ctes, "Controle"));
        coluna(*lista, "Conhecimento")->setAsString(shell::IncrementaComZeros(id.numero, 0, 8));
        coluna(*lista, "DACTE")->setAsString(id.chave.trimmed());
        coluna(*lista, "VersaoManualCTe")->setAsString(m_cfg.versaoManualCTe.trimmed());
        coluna(*lista, "NumeroDoLote")->setAsString(lote.trimmed());
        coluna(*lista, "RazaoRemetente")->setAsString(textoDaLinha(ctes, "RazaoSocialRemetente"));
        coluna(*lista, "RazaoDestinatario")->setAsString(textoDaLinha(ctes, "RazaoSocialDestinatario"));
        coluna(*lista, "ReEnvia")->setAsString(QStringLiteral("NAO"));
        lista->post();
    }
    m_ds.IdLote = lote.trimmed();
    // Opens the CT-e that the steps below write into; Salvar at the end closes it. Both belong to
    // the same bill, so a new step has to go between them.
    m_ds.Incluir();
    // Must come before the other steps: toma4, partes and restantes read back the taker, the
    // environment and the service type it writes.
    ide(ctes, id);
    toma4(ctes);
    complemento(ctes);
    emitente();
    partes(ctes);
    valores(ctes);
    // The modal group lives inside infCTeNorm, which a complement CT-e does not carry (the
    // schema's choice of infCTeNorm or infCteComp): only a normal CT-e gets cargo and modal.
    if (id.normal)
        cargaEModal(ctes);
    observacoes(ctes);
    if (id.normal) {
        documentos(ctes, id);
        componentes(ctes);
        quantidades(ctes);
        restantes(id);
    } else if (id.complemento) {
        // up to 1.04 the group repeats: the key goes into an entry of its own, or it is left
        // pending and the next CT-e's complement groups have no row to go to
        if (!vm200())
            incluiParte(QStringLiteral("infCteComp"));
        escreve(QStringLiteral("infCte/infCteComp/chave"), m_respostas->chaveDoComplemento(aparado(ctes, "DACTEOrigemComplemento")).trimmed());
        if (!vm200())
            salvaParte(QStringLiteral("infCteComp"));
    }
    m_ds.Salvar();
}

// Writes the header and with it the choices later steps depend on. Two conditions shape most of
// it: whether the bill has a redispatch party, and whether the payer is someone other than sender
// and recipient.
void MontaLoteCTe::ide(data::ClientDataSet &ctes, const Identidade &id)
{
    const bool redespacho = !aparado(ctes, "CnpjRedespacho").isEmpty();
    const QString responsavel = aparado(ctes, "CnpjResponsavelPeloFrete");
    // The payer is a third party when its document differs from both others. The texts are
    // compared with their masks, so the three columns must be written in the same format.
    const bool outroTomador = responsavel != aparado(ctes, "CnpjRemetente") && responsavel != aparado(ctes, "CnpjDestinatario");
    const bool cif = aparado(ctes, "CifFob") == QLatin1String("CIF");
    const QString servico = aparado(ctes, "Servico");

    escreve(QStringLiteral("infCte/@versao"), m_ds.Versao().trimmed());
    escreve(QStringLiteral("infCte/@Id"), QStringLiteral("CTe") + id.chave);
    escreve(QStringLiteral("infCte/ide/cUF"), m_codigoUF);
    escreve(QStringLiteral("infCte/ide/cCT"), id.codigoNumerico);
    // A recipient abroad has a fixed code. For the others the class digit goes in front of the
    // bill's own code: "5" and "353" give "5353".
    escreve(QStringLiteral("infCte/ide/CFOP"), aparado(ctes, "UfDestinatario") == QLatin1String("EX")
                                                   ? QStringLiteral("7358")
                                                   : aparado(ctes, "ClasseCfop") + aparado(ctes, "Cfop"));
    escreve(QStringLiteral("infCte/ide/natOp"), servico == QLatin1String("02")
                                                    ? QStringLiteral("PREST SERV TRANSP INICIADA UNI DIVERSA ONDE INSC PRESTADOR")
                                                    : QStringLiteral("TRANSPORTE RODOVIARIO DE CARGAS"));
    // Uses the same two conditions as the taker at the end of this method, so payment and taker
    // agree: a third party gives "2", and otherwise CIF decides between "0" and "1".
    escreve(QStringLiteral("infCte/ide/forPag"), outroTomador ? QStringLiteral("2") : cif ? QStringLiteral("0") : QStringLiteral("1"));
    escreve(QStringLiteral("infCte/ide/mod"), QStringLiteral("57"));
    escreve(QStringLiteral("infCte/ide/serie"), QStringLiteral("1"));
    // The number can arrive padded, for instance with the "0" that identidade puts before a known
    // one, and the field is written without that padding.
    escreve(QStringLiteral("infCte/ide/nCT"), shell::TiraZerosAEsquerda(id.numero));
    escreve(QStringLiteral("infCte/ide/dhEmi"), id.dataHora);
    escreve(QStringLiteral("infCte/ide/tpImp"), m_cfg.tipoDeImpressao.trimmed() == QLatin1String("Retrato") ? QStringLiteral("1")
                                                                                                              : QStringLiteral("2"));
    escreve(QStringLiteral("infCte/ide/tpEmis"), QStringLiteral("1"));
    escreve(QStringLiteral("infCte/ide/cDV"), id.digito);
    escreve(QStringLiteral("infCte/ide/tpAmb"), m_cfg.ambiente.trimmed() == QString::fromUtf8("Produção") ? QStringLiteral("1")
                                                                                                          : QStringLiteral("2"));
    // A service code above "80" passes both tests and leaves the type unwritten.
    if (servico < QLatin1String("80"))
        escreve(QStringLiteral("infCte/ide/tpCTe"), QStringLiteral("0"));
    else if (servico == QLatin1String("80"))
        escreve(QStringLiteral("infCte/ide/tpCTe"), QStringLiteral("1"));
    // the schema needs both: where the installation's rule writes none, the general pair
    const auto processo = instalacao::processoDeEmissao(m_cfg.nomeFantasia, m_cfg.filial)
                              .value_or(std::pair{QStringLiteral("0"), QStringLiteral("3.0")});
    escreve(QStringLiteral("infCte/ide/procEmi"), processo.first);
    escreve(QStringLiteral("infCte/ide/verProc"), processo.second);
    escreve(QStringLiteral("infCte/ide/refCTE"), QString());
    // The three fields of the place of sending changed their ending after 1.03. Choosing it once
    // keeps the two branches below free of version tests.
    const QString sufixo = vm103() ? QStringLiteral("Emi") : QStringLiteral("Env");
    // With a redispatch, the place of sending is the redispatch city instead of the branch's own.
    if (redespacho) {
        escreve(QStringLiteral("infCte/ide/cMun") + sufixo, regra::municipio(textoDaLinha(ctes, "IBGERedespacho")));
        escreve(QStringLiteral("infCte/ide/xMun") + sufixo, aDe(textoDaLinha(ctes, "RedespachoCidade")));
        escreve(QStringLiteral("infCte/ide/UF") + sufixo, aparado(ctes, "RedespachoUf"));
    } else {
        escreve(QStringLiteral("infCte/ide/cMun") + sufixo, regra::municipio(m_municipioDaFilial));
        escreve(QStringLiteral("infCte/ide/xMun") + sufixo, aDe(m_cfg.cidade));
        escreve(QStringLiteral("infCte/ide/UF") + sufixo, m_cfg.uf);
    }
    static const std::pair<const char16_t *, const char *> modais[] = {
        {u"Rodoviário", "01"}, {u"Aéreo", "02"}, {u"Aquaviário", "03"}, {u"Ferroviário", "04"}, {u"Dutoviário", "05"}};
    // The names are compared with their accents, so a modal spelt otherwise matches none and the
    // field is not written.
    for (const auto &[nome, codigo] : modais)
        if (aparado(ctes, "Modal") == QString::fromUtf16(nome))
            escreve(QStringLiteral("infCte/ide/modal"), QLatin1String(codigo));
    escreve(QStringLiteral("infCte/ide/tpServ"), redespacho ? QStringLiteral("2") : QStringLiteral("0"));
    escreve(QStringLiteral("infCte/ide/cMunIni"), regra::municipio(textoDaLinha(ctes, "IBGERemetente")));
    escreve(QStringLiteral("infCte/ide/xMunIni"), aDe(textoDaLinha(ctes, "CidadeLocalColeta")));
    escreve(QStringLiteral("infCte/ide/UFIni"), aparado(ctes, "UfLocalColeta"));
    // The transport ends at the redispatch party when there is one. The recipient's city then
    // appears in its own address, not here.
    if (redespacho) {
        escreve(QStringLiteral("infCte/ide/cMunFim"), regra::municipio(textoDaLinha(ctes, "IBGERedespacho")));
        escreve(QStringLiteral("infCte/ide/xMunFim"), aDe(textoDaLinha(ctes, "RedespachoCidade")));
        escreve(QStringLiteral("infCte/ide/UFFim"), textoDaLinha(ctes, "RedespachoUf"));
    } else {
        escreve(QStringLiteral("infCte/ide/cMunFim"), regra::municipio(textoDaLinha(ctes, "IBGEDestinatario")));
        escreve(QStringLiteral("infCte/ide/xMunFim"), aDe(textoDaLinha(ctes, "CidadeDestinatario")));
        escreve(QStringLiteral("infCte/ide/UFFim"), textoDaLinha(ctes, "UfDestinatario"));
    }
    escreve(QStringLiteral("infCte/ide/retira"), QStringLiteral("1"));
    escreve(QStringLiteral("infCte/ide/xDetRetira"), QString());
    // One of the two taker groups is written, not both. The "4" is also the signal that makes
    // toma4 fill in the taker's details.
    if (outroTomador)
        escreve(QStringLiteral("infCte/ide/toma4/toma"), QStringLiteral("4"));
    else
        escreve(QStringLiteral("infCte/ide/toma03/toma"), cif ? QStringLiteral("0") : QStringLiteral("3"));
}

// Writes the third-party taker from the consignee columns, and does nothing unless ide has just
// chosen that group for this CT-e.
void MontaLoteCTe::toma4(data::ClientDataSet &ctes)
{
    if (le(QStringLiteral("infCte/ide/toma4/toma")).trimmed() != QLatin1String("4"))
        return;
    const QString p = QStringLiteral("infCte/ide/toma4/");
    const QString e = p + QStringLiteral("enderToma/");
    const regra::Documento doc = regra::documento(textoDaLinha(ctes, "CnpjConsignatario"));
    escreve(p + QStringLiteral("CNPJ"), doc.cnpj);
    escreve(p + QStringLiteral("CPF"), doc.cpf);
    escreve(p + QStringLiteral("IE"), regra::inscricao(textoDaLinha(ctes, "InscricaoConsig")));
    escreve(p + QStringLiteral("xNome"), aDe(aparado(ctes, "RazaoSocialConsig")));
    escreve(p + QStringLiteral("xFant"), aDe(aparado(ctes, "RazaoSocialConsig")));
    escreve(p + QStringLiteral("fone"), fone(textoDaLinha(ctes, "ConsigFone")));
    escreve(e + QStringLiteral("xLgr"), regra::logradouro(textoDaLinha(ctes, "TipoDeEnderecoConsig"), textoDaLinha(ctes, "EnderecoConsig"),
                                                          QStringLiteral(",")));
    escreve(e + QStringLiteral("nro"), regra::numero(textoDaLinha(ctes, "NumeroConsig"), m_cfg.nomeFantasia));
    escreve(e + QStringLiteral("xCpl"), aDe(aparado(ctes, "ComplementoEnderecoConsig")));
    // the schema requires the taker's district as it does the other parties': "CENTRO" when empty
    const QString bairroDoTomador = aDe(aparado(ctes, "BairroConsig"));
    escreve(e + QStringLiteral("xBairro"), bairroDoTomador.isEmpty() ? QStringLiteral("CENTRO") : bairroDoTomador);
    // The code is found by city and state, as the taker's comes from a look-up and not, like the
    // other parties' codes, from a column of the bill. A city that is not found gives an empty
    // code.
    escreve(e + QStringLiteral("cMun"), regra::municipio(m_respostas->codigoIbge(aparado(ctes, "CidadeConsig"), aparado(ctes, "UfConsig"))));
    escreve(e + QStringLiteral("xMun"), aDe(aparado(ctes, "CidadeConsig")));
    escreve(e + QStringLiteral("CEP"), regra::cep(textoDaLinha(ctes, "CepConsig")));
    escreve(e + QStringLiteral("UF"), textoDaLinha(ctes, "UfConsig"));
    escreve(e + QStringLiteral("cPais"), QStringLiteral("1058"));
    escreve(e + QStringLiteral("xPais"), QStringLiteral("BRASIL"));
    // These fields are written for the later layouts alone; in a layout without them the name
    // look-up would end the build.
    if (!vm103()) {
        escreve(p + QStringLiteral("email"), QString());
        escreve(QStringLiteral("infCte/ide/dhCont"), QString());
        escreve(QStringLiteral("infCte/ide/xJust"), QString());
    }
}

// Writes the complement group. Its main work is the observation text, collected in one string from
// the tax notice, the installation's additions, the bill's own notes and the invoice numbers, and
// written once at the end.
void MontaLoteCTe::complemento(data::ClientDataSet &ctes)
{
    const QString c = QStringLiteral("infCte/compl/");
    escreve(c + QStringLiteral("xCaracAd"), QStringLiteral("ENTREGA NORMAL"));
    escreve(c + QStringLiteral("xCaracSer"), QStringLiteral("CONVENCIONAL"));
    escreve(c + QStringLiteral("xEmi"), m_cfg.login.trimmed());
    escreve(c + QStringLiteral("fluxo/xOrig"), aparado(ctes, "FilialOrigem"));
    escreve(c + QStringLiteral("fluxo/xDest"), aparado(ctes, "FilialDestino"));
    escreve(c + QStringLiteral("fluxo/xRota"), aparado(ctes, "Rota"));
    vazios(c + QStringLiteral("Entrega/"), {"semData/tpPer", "comData/tpPer", "comData/dProg", "noPeriodo/tpPer", "noPeriodo/dIni",
                                            "noPeriodo/dFim", "noInter/hIni", "noInter/hFim"});
    // Cut first and trimmed afterwards, so a cut that falls right after a word leaves no blank at
    // the end.
    escreve(c + QStringLiteral("origCalc"), textoDaLinha(ctes, "CidadeLocalColeta").left(40).trimmed());
    escreve(c + QStringLiteral("destCalc"), textoDaLinha(ctes, "CidadeLocalEntrega").left(40).trimmed());

    // The tax regime picks the opening sentence, and the installation picks its wording. A company
    // outside the simplified regime starts directly with the transparency text.
    const bool simples = m_cfg.optanteSimplesNacional.trimmed() == QLatin1String("SIM");
    QString obs;
    if (simples)
        obs = instalacao::observacaoSimplesPropria(m_cfg.nomeFantasia)
                  ? QStringLiteral("DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL - NAO GERA DIREITO A CREDITO FISCAL DE IPI")
                  : QStringLiteral("EMPRESA OPTANTE SIMPLES NACIONAL LEI COMPL. 127/07 C/C ART.317 DO RICMS - ");
    obs += QStringLiteral(" - ") + shell::TextoLeiDaTransparencia(m_cfg.regimeDeApuracao, valorDaLinha(ctes, "FreteTotal"),
                                                                  valorDaLinha(ctes, "FreteIcms"), valorDaLinha(ctes, "FreteAliquotaIcms"));
    if (instalacao::baseDeComissaoNaObservacao(m_cfg.nomeFantasia))
        obs += QStringLiteral(" - BASE DE CALCULO PARA COMISSAO R$ ") +
               text::formatFloat(u"0.00", valorDaLinha(ctes, "FreteTotal") - valorDaLinha(ctes, "FreteIcms"));
    if (instalacao::cobrancaEBloqueioNaObservacao(m_cfg.nomeFantasia)) {
        // A payer without a seller adds nothing. A seller whose name or collection text is missing
        // still adds the sentence, with that part blank.
        if (const auto v = m_respostas->vendedorDoPagador(textoDaLinha(ctes, "CnpjResponsavelPeloFrete")))
            obs += QStringLiteral(" - COBRANCA ") + v->cobranca.trimmed() + QStringLiteral(" - VENDEDOR ") + v->vendedor.trimmed() +
                   u'-' + v->nome.trimmed();
        const auto vencimento = m_respostas->vencimentoEmAberto(aparado(ctes, "CnpjResponsavelPeloFrete"));
        // Counts whole days overdue and needs more than the tolerance. With a tolerance of 5 and a
        // due date on the 1st, the 6th (5 days) does not block and the 7th (6 days) does. The
        // first test keeps a date of today or later out, even under a negative tolerance.
        if (vencimento && *vencimento < m_cfg.dataDoServidor && vencimento->daysTo(m_cfg.dataDoServidor) > m_cfg.diasDeTolerancia)
            obs += QStringLiteral(" *** BLOQUEIO FINANCEIRO *** ");
    }
    if (instalacao::veiculoETarifaNaObservacao(m_cfg.nomeFantasia)) {
        const QString motorista = m_respostas->motoristaDoVeiculo(textoDaLinha(ctes, "PlacaDoVeiculo"));
        const QString tarifa = m_respostas->observacaoDaTarifa(textoDaLinha(ctes, "Tabela"), textoDaLinha(ctes, "Vigencia"),
                                                              textoDaLinha(ctes, "Rota"), textoDaLinha(ctes, "Tarifa"));
        obs += QStringLiteral(" Veiculo ") + aparado(ctes, "PlacaDoVeiculo") + u' ' + motorista.trimmed() +
               QStringLiteral(" Tabela Utilizada ") + tarifa.trimmed();
    }
    // The notes are a dataset nested in the bill's row, fetched for each bill. A null one adds
    // nothing. The percent sign is spelt out, so no "%" from a note reaches the observation.
    if (data::ClientDataSet *o = coluna(ctes, "SQLDataSet_ImpCTeObs")->nestedDataSet())
        for (o->first(); !o->eof(); o->next())
            obs += QStringLiteral(" ") + textoDaLinha(*o, "Observacao").replace(u'%', QStringLiteral("POR CENTO"));
    obs += QStringLiteral(" - NF-e(s) ");
    // Lists paper and electronic invoices alike. This matters when a bill has both, because
    // documentos then leaves the electronic ones out of the document group.
    if (data::ClientDataSet *n = coluna(ctes, "SQLDataSet_ImpCTeNf")->nestedDataSet())
        for (n->first(); !n->eof(); n->next())
            obs += QStringLiteral(" ") + aparado(*n, "NotaFiscal") + QStringLiteral(" ");
    // Accents are removed here once for the whole text, so the pieces above can be added as they
    // come. A new piece must be added before this line.
    escreve(c + QStringLiteral("xObs"), aDe(obs).trimmed());
}

// The issuer comes from the configuration and not from the bill, so it is the same for each CT-e
// of a batch. The look-up of its name goes to the server for the first one and is remembered.
void MontaLoteCTe::emitente()
{
    const QString p = QStringLiteral("infCte/emit/");
    const QString e = p + QStringLiteral("enderEmit/");
    escreve(p + QStringLiteral("CNPJ"), shell::TiraMascaraDocumento(m_cfg.cnpjFilial.trimmed()));
    escreve(p + QStringLiteral("IE"), regra::inscricao(m_cfg.inscricao));
    // the fixed firm names are installation data; without a row the company's name
    const auto nomes = m_respostas->nomeDoEmitente(m_cfg.nomeFantasia.trimmed(), m_cfg.filial.trimmed());
    const QString razao = aDe(m_cfg.razaoSocial.trimmed());
    // Names from the look-up are written as they are stored. Accents are removed from the company
    // name alone.
    escreve(p + QStringLiteral("xNome"), nomes ? nomes->first : razao);
    escreve(p + QStringLiteral("xFant"), nomes ? nomes->second : razao);
    escreve(e + QStringLiteral("xLgr"), regra::logradouro(m_cfg.tipoDeEndereco, m_cfg.endereco, QStringLiteral(" ")));
    // Does not go through regra::numero: the digits-only rule of some installations applies to the
    // parties of the bill, not to the branch's own address.
    const QString nro = aDe(m_cfg.numero.trimmed());
    escreve(e + QStringLiteral("nro"), nro.isEmpty() ? QStringLiteral("SN") : nro);
    escreve(e + QStringLiteral("xCpl"), QString());
    escreve(e + QStringLiteral("xBairro"), aDe(m_cfg.bairro.trimmed()));
    escreve(e + QStringLiteral("cMun"), regra::municipio(m_municipioDaFilial));
    escreve(e + QStringLiteral("xMun"), aDe(m_cfg.cidade));
    escreve(e + QStringLiteral("CEP"), regra::cep(m_cfg.cep));
    escreve(e + QStringLiteral("UF"), m_cfg.uf);
    // In this group the country is written for 1.03 alone, unlike in the addresses of the other
    // parties.
    if (vm103()) {
        escreve(e + QStringLiteral("cPais"), QStringLiteral("1058"));
        escreve(e + QStringLiteral("xPais"), QStringLiteral("BRASIL"));
    }
    escreve(e + QStringLiteral("fone"), fone(m_cfg.fone));
}

// Writes sender, shipper, receiver and recipient in turn, reusing the variables for prefix,
// address and document. Each block has to set the prefixes before its first write, or its fields
// would land in the previous party.
void MontaLoteCTe::partes(data::ClientDataSet &ctes)
{
    // Read back from the header, so the names follow the environment this CT-e declares.
    const bool producao = le(QStringLiteral("infCte/ide/tpAmb")).trimmed() == QLatin1String("1");
    const QString &inst = m_cfg.nomeFantasia;
    // Outside production the real name is replaced by the fixed phrase. The lambda's parameter
    // hides the coluna method inside it, which is why it goes through aparado.
    const auto nome = [&](const char *coluna) { return producao ? aDe(aparado(ctes, coluna)) : kHomologacao; };
    // The district must not be empty, and a text that is blank after trimming becomes "CENTRO".
    const auto bairro = [&](const char *coluna) {
        const QString b = aDe(aparado(ctes, coluna));
        return b.isEmpty() ? QStringLiteral("CENTRO") : b;
    };

    // sender
    QString p = QStringLiteral("infCte/rem/");
    QString e = p + QStringLiteral("enderReme/");
    regra::Documento doc = regra::documento(textoDaLinha(ctes, "CnpjRemetente"));
    escreve(p + QStringLiteral("CNPJ"), doc.cnpj);
    escreve(p + QStringLiteral("CPF"), doc.cpf);
    escreve(p + QStringLiteral("IE"), regra::inscricao(textoDaLinha(ctes, "InscricaoRemetente")));
    escreve(p + QStringLiteral("xNome"), nome("RazaoSocialRemetente"));
    escreve(p + QStringLiteral("xFant"), aDe(aparado(ctes, "FantasiaRemetente")));
    escreve(p + QStringLiteral("fone"), fone(textoDaLinha(ctes, "RemetenteFone")));
    escreve(e + QStringLiteral("xLgr"), regra::logradouro(textoDaLinha(ctes, "TipoDeEnderecoRemetente"),
                                                          textoDaLinha(ctes, "EnderecoRemetente"), QStringLiteral(" ")));
    escreve(e + QStringLiteral("nro"), regra::numero(textoDaLinha(ctes, "NumeroRemetente"), inst));
    escreve(e + QStringLiteral("xCpl"), QString());
    escreve(e + QStringLiteral("xBairro"), bairro("BairroRemetente"));
    // The address takes its own code column. ide reads another one for the start of the transport,
    // so the two places can differ for the same sender.
    escreve(e + QStringLiteral("cMun"), regra::municipio(textoDaLinha(ctes, "IBGERemOriginal")));
    escreve(e + QStringLiteral("xMun"), aDe(aparado(ctes, "CidadeRetente")));
    escreve(e + QStringLiteral("CEP"), regra::cep(textoDaLinha(ctes, "CepRemetente")));
    escreve(e + QStringLiteral("UF"), textoDaLinha(ctes, "UfRemetente"));
    escreve(e + QStringLiteral("cPais"), QStringLiteral("1058"));
    escreve(e + QStringLiteral("xPais"), QStringLiteral("BRASIL"));
    if (!vm103())
        escreve(p + QStringLiteral("email"), QString());

    // shipper: always empty
    p = QStringLiteral("infCte/exped/");
    e = p + QStringLiteral("enderExped/");
    // Empty writes replace the field values, so the group counts as empty and drops out of the
    // XML.
    for (const char *c : {"CNPJ", "CPF", "IE", "xNome", "fone"})
        escreve(p + QLatin1String(c), QString());
    for (const char *c : {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "CEP", "UF", "cPais", "xPais"})
        escreve(e + QLatin1String(c), QString());
    if (!vm103())
        escreve(p + QStringLiteral("email"), QString());

    // receiver: the bill's redispatch party
    p = QStringLiteral("infCte/receb/");
    e = p + QStringLiteral("enderReceb/");
    // Uses the same test as ide, so the receiver group is filled exactly when the header declares
    // a redispatch.
    if (!aparado(ctes, "CnpjRedespacho").isEmpty()) {
        doc = regra::documento(textoDaLinha(ctes, "CnpjRedespacho"));
        escreve(p + QStringLiteral("CNPJ"), doc.cnpj);
        escreve(p + QStringLiteral("CPF"), doc.cpf);
        escreve(p + QStringLiteral("IE"), regra::inscricao(textoDaLinha(ctes, "RedespachoInscricao")));
        // 1.03 writes the real name in either environment; the later layouts use the fixed phrase
        // outside production, as for sender and recipient.
        escreve(p + QStringLiteral("xNome"), vm103() ? aDe(aparado(ctes, "RedespachoRazaoSocial")) : nome("RedespachoRazaoSocial"));
        escreve(p + QStringLiteral("fone"), fone(textoDaLinha(ctes, "RedespachoFone")));
        escreve(e + QStringLiteral("xLgr"), regra::logradouro(textoDaLinha(ctes, "RedespachoTipoDeEndereco"),
                                                              textoDaLinha(ctes, "RedespachoEndereco"), QStringLiteral(" ")));
        escreve(e + QStringLiteral("nro"), regra::numero(textoDaLinha(ctes, "RedespachoNumero"), inst));
        escreve(e + QStringLiteral("xCpl"), aDe(aparado(ctes, "RedespachoComplementoEndereco")));
        escreve(e + QStringLiteral("xBairro"), bairro("RedespachoBairro"));
        escreve(e + QStringLiteral("cMun"), regra::municipio(textoDaLinha(ctes, "IBGERedespacho")));
        escreve(e + QStringLiteral("xMun"), aDe(aparado(ctes, "RedespachoCidade")));
        escreve(e + QStringLiteral("CEP"), regra::cep(textoDaLinha(ctes, "RedespachoCep")));
        escreve(e + QStringLiteral("UF"), textoDaLinha(ctes, "RedespachoUf"));
        escreve(e + QStringLiteral("cPais"), QStringLiteral("1058"));
        escreve(e + QStringLiteral("xPais"), QStringLiteral("BRASIL"));
    } else {
        for (const char *c : {"CNPJ", "CPF", "IE", "fone"})
            escreve(p + QLatin1String(c), QString());
        // In the later layouts the name of an absent receiver is not written at all, while the
        // other fields are emptied for each version.
        if (vm103())
            escreve(p + QStringLiteral("xNome"), QString());
        for (const char *c : {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "CEP", "UF", "cPais", "xPais"})
            escreve(e + QLatin1String(c), QString());
    }
    if (!vm103())
        escreve(p + QStringLiteral("email"), QString());

    // recipient
    p = QStringLiteral("infCte/dest/");
    e = p + QStringLiteral("enderDest/");
    doc = regra::documento(textoDaLinha(ctes, "CnpjDestinatario"));
    escreve(p + QStringLiteral("CNPJ"), doc.cnpj);
    escreve(p + QStringLiteral("CPF"), doc.cpf);
    escreve(p + QStringLiteral("IE"), regra::inscricao(textoDaLinha(ctes, "InscricaoDestinatario")));
    escreve(p + QStringLiteral("xNome"), nome("RazaoSocialDestinatario"));
    escreve(p + QStringLiteral("fone"), fone(textoDaLinha(ctes, "DestinatarioFone")));
    escreve(p + QStringLiteral("ISUF"), QString());
    escreve(e + QStringLiteral("xLgr"), regra::logradouro(textoDaLinha(ctes, "TipoDeEnderecoDestinatario"),
                                                          textoDaLinha(ctes, "EnderecoDestinatario"), QStringLiteral(" ")));
    escreve(e + QStringLiteral("nro"), regra::numero(textoDaLinha(ctes, "NumeroDestinatario"), inst));
    escreve(e + QStringLiteral("xCpl"), aDe(aparado(ctes, "ComplementoEnderecoDes")));
    escreve(e + QStringLiteral("xBairro"), bairro("BairroDestinatario"));
    escreve(e + QStringLiteral("cMun"), regra::municipio(textoDaLinha(ctes, "IBGEDesOriginal")));
    escreve(e + QStringLiteral("xMun"), aDe(aparado(ctes, "CidadeDestinatario")));
    escreve(e + QStringLiteral("CEP"), regra::cep(textoDaLinha(ctes, "CepDestinatario")));
    escreve(e + QStringLiteral("UF"), textoDaLinha(ctes, "UfDestinatario"));
    const bool exterior = aparado(ctes, "UfDestinatario") == QLatin1String("EX");
    escreve(e + QStringLiteral("cPais"), exterior ? QStringLiteral("6076") : QStringLiteral("1058"));
    escreve(e + QStringLiteral("xPais"), exterior ? QStringLiteral("PORTUGAL") : QStringLiteral("BRASIL"));
    if (!vm103())
        escreve(p + QStringLiteral("email"), QString());

    // delivery place: always empty, where the layout has it
    if (!m_ds.NomeDoCampo(QStringLiteral("infCte/dest/locEnt/xNome")).isEmpty() || vm103())
        for (const char *c : {"CNPJ", "CPF", "xNome", "xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF"})
            escreve(p + QStringLiteral("locEnt/") + QLatin1String(c), QString());
}

// Writes the price and the tax. One total serves as the price, the amount receivable and the tax
// base, so these cannot differ by rounding.
void MontaLoteCTe::valores(data::ClientDataSet &ctes)
{
    const QString total = regra::dinheiro(valorDaLinha(ctes, "FreteTotal"));
    escreve(QStringLiteral("infCte/vPrest/vTPrest"), total);
    escreve(QStringLiteral("infCte/vPrest/vRec"), total);
    const QString icms = QStringLiteral("infCte/imp/ICMS/");
    // The tax groups are named CST in 1.03 and ICMS afterwards, so the two branches share no path
    // below the prefix.
    if (vm103()) {
        escreve(icms + QStringLiteral("CST00/CST"), QStringLiteral("00"));
        escreve(icms + QStringLiteral("CST00/vBC"), total);
        escreve(icms + QStringLiteral("CST00/pICMS"), regra::aliquota(valorDaLinha(ctes, "FreteAliquotaIcms")));
        escreve(icms + QStringLiteral("CST00/vICMS"), regra::dinheiro(valorDaLinha(ctes, "FreteIcms")));
        for (const char *c : {"CST20/CST", "CST20/pRedBC", "CST20/vBC", "CST20/pICMS", "CST20/vICMS", "CST45/CST", "CST80/CST",
                               "CST80/vBC", "CST80/pICMS", "CST80/vICMS", "CST80/vCred", "CST81/CST", "CST81/pRedBC", "CST81/vBC",
                               "CST81/pICMS", "CST81/vICMS", "CST90/CST", "CST90/pRedBC", "CST90/vBC", "CST90/pICMS", "CST90/vICMS",
                               "CST90/vCred"})
            escreve(icms + QLatin1String(c), QString());
    } else {
        // In the simplified regime the indicator stands in place of the rate and value group,
        // which is then not written. Only one tax group of the CT-e therefore has content.
        if (m_cfg.optanteSimplesNacional.trimmed() == QLatin1String("SIM")) {
            escreve(icms + QStringLiteral("ICMSSN/indSN"), QStringLiteral("1"));
        } else {
            escreve(icms + QStringLiteral("ICMS00/CST"), QStringLiteral("00"));
            escreve(icms + QStringLiteral("ICMS00/vBC"), total);
            escreve(icms + QStringLiteral("ICMS00/pICMS"), regra::aliquota(valorDaLinha(ctes, "FreteAliquotaIcms")));
            escreve(icms + QStringLiteral("ICMS00/vICMS"), regra::dinheiro(valorDaLinha(ctes, "FreteIcms")));
        }
        // The alternatives not chosen are emptied, so that the chosen group is the one left in the
        // XML.
        for (const char *c : {"ICMS20/CST", "ICMS20/pRedBC", "ICMS20/vBC", "ICMS20/pICMS", "ICMS20/vICMS", "ICMS45/CST", "ICMS60/CST",
                               "ICMS60/vBCSTRet", "ICMS60/vICMSSTRet", "ICMS60/pICMSSTRet", "ICMS60/vCred", "ICMS90/CST",
                               "ICMS90/pRedBC", "ICMS90/vBC", "ICMS90/pICMS", "ICMS90/vICMS", "ICMS90/vCred", "ICMSOutraUF/CST",
                               "ICMSOutraUF/pRedBCOutraUF", "ICMSOutraUF/vBCOutraUF", "ICMSOutraUF/pICMSOutraUF",
                               "ICMSOutraUF/vICMSOutraUF"})
            escreve(icms + QLatin1String(c), QString());
    }
    escreve(QStringLiteral("infCte/imp/infAdFisco"), QString());
}

// Writes the cargo and the road modal. It is meant for normal CT-es, as both sit in the group a
// complement does not carry. Goods and packaging without text get a default each.
void MontaLoteCTe::cargaEModal(data::ClientDataSet &ctes)
{
    const QString carga = QStringLiteral("infCte/infCTeNorm/infCarga/");
    escreve(carga + (vm103() ? QStringLiteral("vMerc") : QStringLiteral("vCarga")), regra::dinheiro(valorDaLinha(ctes, "ValorDaNota")));
    const QString natureza = aDe(aparado(ctes, "Natureza"));
    escreve(carga + QStringLiteral("proPred"), natureza.isEmpty() ? QStringLiteral("CONF NFe") : natureza);
    const QString especie = aDe(aparado(ctes, "Especie"));
    escreve(carga + QStringLiteral("xOutCat"), especie.isEmpty() ? QStringLiteral("VOLUMES") : especie);

    // From 1.04 the modal has a layout of its own, whose paths start at "rodo/" instead of inside
    // the CT-e's.
    const QString rodo = vm103() ? QStringLiteral("infCte/infCTeNorm/rodo/") : QStringLiteral("rodo/");
    // The later layouts take eight characters from position 6: a stored value of 14 characters
    // gives its last eight. 1.03 takes the value whole, so the stored text needs the longer form
    // for both to work.
    escreve(rodo + QStringLiteral("RNTRC"), vm103() ? m_rntrc.trimmed() : m_rntrc.mid(6, 8).trimmed());
    // A missing date turns into an empty text, which leaves the field without content.
    escreve(rodo + QStringLiteral("dPrev"), coluna(ctes, "PrevisaoDeEntrega")->asDate().toString(QStringLiteral("yyyy-MM-dd")));
    escreve(rodo + QStringLiteral("lota"), QStringLiteral("0"));
    if (!vm103())
        escreve(rodo + QStringLiteral("CIOT"), QString());
    modaisVazios();
}

// The road modal's other groups and the other modals' fields, all empty: the layout dataset
// leaves them out, so the road modal stays the only one of the CT-e.
void MontaLoteCTe::modaisVazios()
{
    // The prefix follows the same rule as in cargaEModal: inside the CT-e for 1.03, empty for the
    // later layouts. The paths below that start with the modal's name rely on it.
    const QString m = vm103() ? QStringLiteral("infCte/infCTeNorm/") : QString();
    if (vm103()) {
        vazios(m + QStringLiteral("rodo/CTRB/"), {"serie", "nCTRB"});
        vazios(m + QStringLiteral("rodo/valePed/"), {"nroRE", "vTValePed", "respPg"});
    } else {
        // From 1.04 the toll voucher is a repeating group, so its fields need an opened entry. In
        // 1.03 they are plain fields, emptied directly.
        entradaVazia(QStringLiteral("valePed"), QStringLiteral("rodo/valePed/"), {"CNPJForn", "nCompra", "CNPJPg"});
    }
    const QString aereo = m + QStringLiteral("aereo/");
    vazios(aereo, {"nMinu", "nOCA"});
    if (vm104())
        vazios(aereo, {"dPrev"});
    vazios(aereo, {"xLAgEmi"});
    if (vm103())
        vazios(aereo, {"cIATA", "tarifa/trecho"});
    // the 1.04 schema has no IdT
    if (vm200())
        vazios(aereo, {"IdT"});
    vazios(aereo + QStringLiteral("tarifa/"), {"CL", "cTar", "vTar"});
    if (!vm103()) {
        vazios(aereo, {"natCarga/xDime"});
        entradaVazia(QStringLiteral("cInfManu"), aereo + QStringLiteral("natCarga/"), {"cInfManu"});
        entradaVazia(QStringLiteral("cIMP"), aereo + QStringLiteral("natCarga/"), {"cIMP"});
    }
    vazios(m + QStringLiteral("aquav/"), {"vPrest", "vAFRMM", "nBooking", "nCtrl", "xNavio", "nViag", "direc", "prtEmb", "prtTrans",
                                          "prtDest", "tpNav", "irin"});
    if (!vm103())
        entradaVazia(QStringLiteral("balsa"), QStringLiteral("aquav/balsa/"), {"xBalsa"});
    // The railway differs by version in its mutual-traffic fields, in the name of the railway
    // group and in whether that group repeats; the tests below cover these one at a time.
    const QString ferrov = m + QStringLiteral("ferrov/");
    vazios(ferrov, {"tpTraf"});
    if (!vm103())
        vazios(ferrov + QStringLiteral("trafMut/"), {"respFat", "ferrEmi"});
    vazios(ferrov, {"fluxo", "idTrem", "vFrete"});
    // from 1.04 the railway repeats (ferroEnv): its fields go into an entry of their own
    const QString ferrovia = ferrov + (vm103() ? QStringLiteral("ferroSub/") : QStringLiteral("ferroEnv/"));
    if (!vm103())
        incluiParte(QStringLiteral("ferroEnv"));
    vazios(ferrovia, {"CNPJ", "cInt", "IE", "xNome"});
    vazios(ferrovia + QStringLiteral("enderFerro/"), {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "CEP", "UF"});
    if (!vm103())
        salvaParte(QStringLiteral("ferroEnv"));
    vazios(m + QStringLiteral("duto/"), {"vTar"});
    if (!vm103())
        vazios(QStringLiteral("duto/"), {"dIni", "dFim"});
    const QString sub = QStringLiteral("infCte/infCTeNorm/infCteSub/");
    vazios(sub, {"chCte", "tomaICMS/refNFe"});
    vazios(sub + QStringLiteral("tomaICMS/refNF/"), {"CNPJ", "mod", "serie", "subserie", "nro", "valor", "dEmi"});
    vazios(sub, {"tomaICMS/refCte", "tomaNaoICMS/refCteAnu"});
    vazios(QStringLiteral("infCte/infCteAnu/"), {"chCte", "dEmi"});
    entradaVazia(QStringLiteral("pass"), QStringLiteral("infCte/compl/fluxo/pass/"), {"xPass"});
}

// Adds the observation entries for taxpayer and tax office. It runs for normal and complement
// CT-es alike, and each call of the two lambdas makes one entry.
void MontaLoteCTe::observacoes(data::ClientDataSet &ctes)
{
    // Opens, fills and posts a complete entry, so calls can follow one another without leaving one
    // pending. The caller has to trim the text and keep it within the length allowed.
    const auto obsCont = [&](const QString &texto) {
        incluiParte(QStringLiteral("ObsCont"));
        escreve(QStringLiteral("infCte/compl/ObsCont/@xCampo"), QStringLiteral("Campo Exclusivo"));
        escreve(QStringLiteral("infCte/compl/ObsCont/xTexto"), texto);
        salvaParte(QStringLiteral("ObsCont"));
    };
    const auto obsFisco = [&](const QString &texto, bool comCampo) {
        incluiParte(QStringLiteral("ObsFisco"));
        if (comCampo)
            escreve(QStringLiteral("infCte/compl/ObsFisco/@xCampo"), QStringLiteral("ObsFisco"));
        escreve(QStringLiteral("infCte/compl/ObsFisco/xTexto"), texto);
        salvaParte(QStringLiteral("ObsFisco"));
    };
    // Cut to 160 and trimmed again, so a long login neither exceeds the limit nor leaves a blank
    // at the end.
    obsCont((QStringLiteral("Usuario emissor - ") + m_cfg.login.trimmed()).left(160).trimmed());
    // a service without a description would end the text in a blank, which the schema refuses
    obsCont((QStringLiteral("Servico Prestado - ") + aparado(ctes, "DescricaoDoServico")).trimmed());
    // A null quotation branch means the bill came without a quotation, and the server is not
    // asked. A quotation whose user is empty adds no entry.
    if (!coluna(ctes, "FilialCotacao")->isNull()) {
        const QString usuario = m_respostas->usuarioDaCotacao(textoDaLinha(ctes, "FilialCotacao"), textoDaLinha(ctes, "ControleCotacao"))
                                    .trimmed();
        if (!usuario.isEmpty())
            obsCont(QStringLiteral("Frete Cotado pelo usuario - ") + usuario + QStringLiteral(" - Cotacao num. ") +
                    textoDaLinha(ctes, "FilialCotacao") + u'-' + textoDaLinha(ctes, "ControleCotacao"));
    }
    if (!coluna(ctes, "ColetaFilial")->isNull()) {
        const auto c = m_respostas->coleta(textoDaLinha(ctes, "ColetaFilial"), textoDaLinha(ctes, "ColetaControle"));
        // Covers both a pick-up that was not found and one without a user. The texts come from the
        // answer and not from the bill's columns.
        if (c && !c->usuario.trimmed().isEmpty())
            obsCont(QStringLiteral("Coleta cadastrada pelo usuario - ") + c->usuario.trimmed() + QStringLiteral(" - Coleta num. ") +
                    c->filialLancamento.trimmed() + u'-' + c->coleta.trimmed());
    }
    if (m_cfg.optanteSimplesNacional.trimmed() == QLatin1String("SIM")) {
        obsFisco(QStringLiteral("EMPRESA OPTANTE SIMPLES NACIONAL LEI"), true);
        obsFisco(QStringLiteral("COMPL. 127/07 C/C ART.317 DO RICMS"), true);
        if (instalacao::situacaoTributariaDoProduto(m_cfg.nomeFantasia, textoDaLinha(ctes, "CodigoDoProduto")))
            obsFisco(QString::fromUtf8("SITUACAO TRIBUTARIA COD 41 \"RICMS/00, ARTIGO 7º O IMPOSTO NAO INCIDE SOBRE,XIII OPERACAO OU "
                                       "PRESTACAO QUE ENVOLVE LIVRO,JORNAL,PERIODICO OU PAPEL DESTINADO A SUA IMPRESSaO\""),
                     true);
    } else {
        // Adds an entry with empty text and no field name, which has no content and so stays out
        // of the XML.
        obsFisco(QString(), false);
    }
}

// Lists the invoices of the bill in two passes: the first learns whether there is any paper
// invoice, the second writes the entries. One pass would not do, because a paper invoice may come
// after electronic ones already written.
void MontaLoteCTe::documentos(data::ClientDataSet &ctes, const Identidade &id)
{
    data::ClientDataSet *notas = coluna(ctes, "SQLDataSet_ImpCTeNf")->nestedDataSet();
    if (!notas)
        return;
    // This local value hides the method of the same name, so vm200 is written without parentheses
    // in this method. 2.00 moved the documents from the sender to a group of their own, and the
    // prefix below follows that.
    const bool vm200 = m_cfg.versaoManualCTe.trimmed() == QLatin1String("vm200");
    const QString doc = vm200 ? QStringLiteral("infCte/infCTeNorm/infDoc/") : QStringLiteral("infCte/rem/");
    const double peso = valorDaLinha(ctes, "Peso"), cubado = valorDaLinha(ctes, "PesoCubado");
    // The schemas take either paper invoices or NF-e in one CT-e, never both (SEFAZ refuses the
    // batch): a bill with paper invoices lists only those, as 1.03 always did, its NF-e numbers
    // staying in xObs; a bill of NF-e only lists them in every layout (1.03 has infNFe too, and
    // a sender without any document is refused).
    bool temNotaEmPapel = false;
    // An invoice without an access key in "DANFE" counts as paper. With two electronic invoices
    // and one on paper the flag is true, and just the paper one is listed below.
    for (notas->first(); !notas->eof(); notas->next())
        temNotaEmPapel = temNotaEmPapel || aparado(*notas, "DANFE").isEmpty();
    for (notas->first(); !notas->eof(); notas->next()) {
        const QString danfe = aparado(*notas, "DANFE");
        if (!danfe.isEmpty()) {
            // Only the entry in this group is skipped; the number is already in the observation
            // text that complemento wrote.
            if (temNotaEmPapel)
                continue;
            incluiParte(QStringLiteral("infNFe"));
            escreve(doc + QStringLiteral("infNFe/chave"), danfe);
            salvaParte(QStringLiteral("infNFe"));
            continue;
        }
        const QString nf = doc + QStringLiteral("infNF/");
        incluiParte(QStringLiteral("infNF"));
        escreve(nf + QStringLiteral("nRoma"), QString());
        escreve(nf + QStringLiteral("nPed"), QString());
        if (!vm103())
            escreve(nf + QStringLiteral("mod"), QStringLiteral("01"));
        escreve(nf + QStringLiteral("serie"), QStringLiteral("NF"));
        escreve(nf + QStringLiteral("nDoc"), aparado(*notas, "NotaFiscal"));
        escreve(nf + QStringLiteral("dEmi"), id.data);
        const QString valor = regra::dinheiro(valorDaLinha(*notas, "ValorDaNota"));
        for (const char *c : {"vBC", "vICMS", "vBCST", "vST", "vProd", "vNF"})
            escreve(nf + QLatin1String(c), valor);
        escreve(nf + QStringLiteral("nCFOP"), QStringLiteral("5112"));
        // Takes the larger of the two weights: 100 real and 180 cubed give "180.000". Both come
        // from the bill, so each invoice shows the weight of the whole shipment.
        escreve(nf + QStringLiteral("nPeso"), regra::pesoDaNota(peso < cubado ? cubado : peso));
        escreve(nf + QStringLiteral("PIN"), QString());
        if (!vm200)
            for (const char *c : {"CNPJ", "CPF", "xNome", "xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF"})
                escreve(nf + QStringLiteral("locRet/") + QLatin1String(c), QString());
        salvaParte(QStringLiteral("infNF"));
    }
}

// Breaks the price into named components, one entry each. Those without a value are written too,
// as "0.00", so each CT-e has the same ten entries.
void MontaLoteCTe::componentes(data::ClientDataSet &ctes)
{
    // Freight columns without a name of their own go into "OUTROS". A new column has to be added
    // either here or as a component, and not in both places, or the components would count it
    // twice.
    const double outros = valorDaLinha(ctes, "FretePercentual") + valorDaLinha(ctes, "FretePesoExcedente") +
                          valorDaLinha(ctes, "FretePorNotaFiscal") + valorDaLinha(ctes, "FreteTaxas") +
                          valorDaLinha(ctes, "FreteOutros") + valorDaLinha(ctes, "FreteAdeme");
    const std::pair<const char *, double> comps[] = {
        {"FRETE PESO", valorDaLinha(ctes, "FretePeso")},      {"FRETE VALOR", valorDaLinha(ctes, "FreteValor")},
        {"CAT", valorDaLinha(ctes, "FreteCat")},              {"GRIS", valorDaLinha(ctes, "FreteGris")},
        {"PEDAGIO", valorDaLinha(ctes, "FretePedagio")},      {"SEGURO", valorDaLinha(ctes, "FreteSeguro")},
        {"TAXA DE COLETA", valorDaLinha(ctes, "FreteColeta")}, {"TAXA DE ENTREGA", valorDaLinha(ctes, "FreteEntrega")},
        {"DESPACHO ADEME", valorDaLinha(ctes, "FreteDespacho")}, {"OUTROS", outros}};
    for (const auto &[nome, valor] : comps) {
        incluiParte(QStringLiteral("Comp"));
        escreve(QStringLiteral("infCte/vPrest/Comp/xNome"), QLatin1String(nome));
        escreve(QStringLiteral("infCte/vPrest/Comp/vComp"), regra::dinheiro(valor));
        salvaParte(QStringLiteral("Comp"));
    }
}

// Writes the measures of the cargo, with the number format of the weights chosen by the
// installation.
void MontaLoteCTe::quantidades(data::ClientDataSet &ctes)
{
    const double peso = valorDaLinha(ctes, "Peso"), cubado = valorDaLinha(ctes, "PesoCubado");
    const auto infQ = [&](const char *unidade, const char *medida, const QString &quantidade) {
        incluiParte(QStringLiteral("infQ"));
        escreve(QStringLiteral("infCte/infCTeNorm/infCarga/infQ/cUnid"), QLatin1String(unidade));
        escreve(QStringLiteral("infCte/infCTeNorm/infCarga/infQ/tpMed"), QLatin1String(medida));
        escreve(QStringLiteral("infCte/infCTeNorm/infCarga/infQ/qCarga"), quantidade);
        salvaParte(QStringLiteral("infQ"));
    };
    // The cubed weight appears only when it exceeds the real one: with 100 and 180 there are three
    // entries, with 180 and 100 two. The gross weight keeps the real figure in both cases.
    if (peso < cubado)
        infQ("00", "PESO CUBADO", regra::peso(cubado, m_cfg.nomeFantasia));
    infQ("01", "PESO BRUTO", regra::peso(peso, m_cfg.nomeFantasia));
    infQ("03", "VOLUME", regra::volumes(valorDaLinha(ctes, "Volumes")));
}

// Writes what remains of a normal CT-e: previous document, insurance and the version of the modal,
// then the empty groups. It reads the service type from the header, so ide must have run for the
// same CT-e.
void MontaLoteCTe::restantes(const Identidade &id)
{
    if (vm104()) {
        entradaVazia(QStringLiteral("contQt"), QStringLiteral("infCte/infCTeNorm/contQt/"), {"nCont", "dPrev"});
        entradaVazia(QStringLiteral("lacContQt"), QStringLiteral("infCte/infCTeNorm/contQt/lacContQt/"), {"nLacre"});
    }
    // The "2" is what ide writes for a bill with a redispatch party. The three nested entries are
    // posted from the inside out, the reverse of the order in which they are opened.
    if (le(QStringLiteral("infCte/ide/tpServ")).trimmed() == QLatin1String("2")) {
        const QString ant = QStringLiteral("infCte/infCTeNorm/docAnt/emiDocAnt/");
        incluiParte(QStringLiteral("emiDocAnt"));
        escreve(ant + QStringLiteral("CNPJ"), shell::TiraMascaraDocumento(m_cfg.cnpjFilial.trimmed()));
        escreve(ant + QStringLiteral("IE"), regra::inscricao(m_cfg.inscricao));
        escreve(ant + QStringLiteral("UF"), m_cfg.uf.trimmed());
        escreve(ant + QStringLiteral("xNome"), aDe(m_cfg.razaoSocial.trimmed()));
        // the electronic document repeats inside its group: both entries are opened, or a
        // second redispatch of the batch writes into a closed one
        incluiParte(QStringLiteral("idDocAnt"));
        incluiParte(QStringLiteral("idDocAntEle"));
        escreve(ant + QStringLiteral("idDocAnt/idDocAntEle/chave"), id.chave.trimmed());
        salvaParte(QStringLiteral("idDocAntEle"));
        salvaParte(QStringLiteral("idDocAnt"));
        salvaParte(QStringLiteral("emiDocAnt"));
    }
    const QString seg = QStringLiteral("infCte/infCTeNorm/seg/");
    const QString cobertura = m_cfg.tipoDeCobertura.trimmed();
    // Insurance is a repeating group, so one entry is opened before its fields and posted after
    // the last of them, whichever branch is taken.
    incluiParte(QStringLiteral("seg"));
    if (!cobertura.isEmpty()) {
        if (cobertura == QLatin1String("Emitente do CT-e"))
            escreve(seg + QStringLiteral("respSeg"), QStringLiteral("4"));
        escreve(seg + QStringLiteral("xSeg"), m_cfg.nomeDaSeguradora.trimmed());
        escreve(seg + QStringLiteral("nApol"), m_cfg.numeroDaApolice.trimmed());
    } else {
        escreve(seg + QStringLiteral("respSeg"), QStringLiteral("4"));
        escreve(seg + QStringLiteral("xSeg"), QString());
        escreve(seg + QStringLiteral("nApol"), QString());
    }
    escreve(seg + QStringLiteral("nAver"), QString());
    // The field for the cargo value changed its name after 1.03, here as in the cargo group.
    escreve(seg + (vm103() ? QStringLiteral("vMerc") : QStringLiteral("vCarga")), QString());
    salvaParte(QStringLiteral("seg"));
    // 1.03 gets no modal version, as its modals sit directly in the CT-e and not in a group with a
    // version of its own.
    const QString versao = m_cfg.versaoManualCTe.trimmed();
    if (versao == QLatin1String("vm104"))
        escreve(QStringLiteral("infCte/infCTeNorm/infModal/@versaoModal"), QStringLiteral("1.04"));
    else if (versao == QLatin1String("vm200"))
        escreve(QStringLiteral("infCte/infCTeNorm/infModal/@versaoModal"), QStringLiteral("2.00"));
    gruposVazios();
}

// The empty entries after the modal version, the billing and, per layout, the complement's
// groups of a normal CT-e: all left out of the XML by the layout dataset.
void MontaLoteCTe::gruposVazios()
{
    // The prefix works as in modaisVazios: the later layouts address the modal's groups from the
    // modal's own root.
    const QString m = vm103() ? QStringLiteral("infCte/infCTeNorm/") : QString();
    const QString rodo = m + QStringLiteral("rodo/");
    incluiParte(QStringLiteral("occ"));
    vazios(rodo + QStringLiteral("occ/"), {"serie", "nOcc", "dEmi"});
    vazios(rodo + QStringLiteral("occ/emiOcc/"), {"CNPJ", "cInt", "IE", "UF", "fone"});
    salvaParte(QStringLiteral("occ"));
    if (vm103())
        entradaVazia(QStringLiteral("disp"), rodo + QStringLiteral("valePed/disp/"), {"tpDisp", "xEmp", "dVig", "nDisp", "nCompC"});
    incluiParte(QStringLiteral("veic"));
    vazios(rodo + QStringLiteral("veic/"),
           {"cInt", "RENAVAM", "placa", "tara", "capKG", "capM3", "tpProp", "tpVeic", "tpRod", "tpCar", "UF"});
    vazios(rodo + QStringLiteral("veic/prop/"), {"CPF", "CNPJ", "RNTRC", "xNome", "IE", "UF", "tpProp"});
    salvaParte(QStringLiteral("veic"));
    entradaVazia(QStringLiteral("lacRodo"), rodo + QStringLiteral("lacRodo/"), {"nLacre"});
    entradaVazia(QStringLiteral("moto"), rodo + QStringLiteral("moto/"), {"xNome", "CPF"});
    if (vm104())
        entradaVazia(QStringLiteral("lacre"), QStringLiteral("aquav/lacre/"), {"nLacre"});
    const QString ferrov = m + QStringLiteral("ferrov/");
    // The railway document with its wagons, seals and containers belongs to 1.03 alone. The outer
    // group is written before those inside it.
    if (vm103()) {
        const QString dcl = ferrov + QStringLiteral("DCL/");
        entradaVazia(QStringLiteral("DCL"), dcl, {"serie", "nDCL", "dEmi", "qVag", "pCalc", "vTar", "vFrete", "vSAcess", "vTServ", "idTrem"});
        entradaVazia(QStringLiteral("detVagDCL"), dcl + QStringLiteral("detVagDCL/"), {"nVag", "cap", "tpVag", "pesoR", "pesoBC"});
        entradaVazia(QStringLiteral("lacDetVagDCL"), dcl + QStringLiteral("detVagDCL/lacDetVagDCL/"), {"nLacre"});
        entradaVazia(QStringLiteral("contDCL"), dcl + QStringLiteral("detVagDCL/contDCL/"), {"nCont", "dPrev"});
    }
    entradaVazia(QStringLiteral("detVag"), ferrov + QStringLiteral("detVag/"), {"nVag", "cap", "tpVag", "pesoR", "pesoBC"});
    // These groups inside the wagon are emptied for 1.04 and not for 2.00, so this test must not
    // be widened to "not vm103".
    if (vm104()) {
        entradaVazia(QStringLiteral("lacDetVag"), ferrov + QStringLiteral("detVag/lacDetVag/"), {"nLacre"});
        entradaVazia(QStringLiteral("contVag"), ferrov + QStringLiteral("detVag/contVag/"), {"nCont", "dPrev"});
        entradaVazia(QStringLiteral("ratNF"), ferrov + QStringLiteral("detVag/ratVag/ratNF/"), {"serie", "nDoc", "pesoRat"});
        entradaVazia(QStringLiteral("ratNFe"), ferrov + QStringLiteral("detVag/ratVag/ratNFe/"), {"chave", "pesoRat"});
    }
    const QString norm = QStringLiteral("infCte/infCTeNorm/");
    entradaVazia(QStringLiteral("peri"), norm + QStringLiteral("peri/"),
                 {"nONU", "xNomeAE", "xClaRisco", "grEmb", "qTotProd", "qVolTipo", "pontoFulgor"});
    entradaVazia(QStringLiteral("veicNovos"), norm + QStringLiteral("veicNovos/"), {"chassi", "cCor", "xCor", "cMod", "vUnit", "vFrete"});
    if (!vm103()) {
        // The invoice is a single group and its fields are emptied directly, while the instalments
        // repeat and need an entry.
        vazios(norm + QStringLiteral("cobr/fat/"), {"nFat", "vOrig", "vDesc", "vLiq"});
        entradaVazia(QStringLiteral("dup"), norm + QStringLiteral("cobr/dup/"), {"nDup", "dVenc", "vDup"});
    }
    const QString icms = QStringLiteral("infCte/infCteComp/impComp/ICMSComp/");
    if (vm104()) {
        // For a normal CT-e only: a complement fills this group in montaUm, which does not come
        // through here. 2.00 takes neither this branch nor the next.
        incluiParte(QStringLiteral("infCteComp"));
        vazios(QStringLiteral("infCte/infCteComp/"), {"chave", "vPresComp/vTPrest"});
        vazios(icms, {"ICMS00/CST", "ICMS00/vBC", "ICMS00/pICMS", "ICMS00/vICMS", "ICMS20/CST", "ICMS20/pRedBC", "ICMS20/vBC",
                      "ICMS20/pICMS", "ICMS20/vICMS", "ICMS45/CST", "ICMS60/CST", "ICMS60/vBCSTRet", "ICMS60/vICMSSTRet",
                      "ICMS60/pICMSSTRet", "ICMS60/vCred", "ICMS90/CST", "ICMS90/pRedBC", "ICMS90/vBC", "ICMS90/pICMS",
                      "ICMS90/vICMS", "ICMS90/vCred", "ICMSOutraUF/CST", "ICMSOutraUF/pRedBCOutraUF", "ICMSOutraUF/vBCOutraUF",
                      "ICMSOutraUF/pICMSOutraUF", "ICMSOutraUF/vICMSOutraUF", "ICMSSN/indSN"});
        vazios(QStringLiteral("infCte/infCteComp/impComp/"), {"infAdFisco"});
        salvaParte(QStringLiteral("infCteComp"));
        entradaVazia(QStringLiteral("compComp"), QStringLiteral("infCte/infCteComp/vPresComp/compComp/"), {"xNome", "vComp"});
    } else if (vm103()) {
        // inside an entry of their group: without one the group's fields have no row to go to
        incluiParte(QStringLiteral("infCteComp"));
        vazios(icms, {"CST00/CST", "CST00/vBC", "CST00/pICMS", "CST00/vICMS", "CST20/CST", "CST20/pRedBC", "CST20/vBC", "CST20/pICMS",
                      "CST20/vICMS", "CST45/CST", "CST80/CST", "CST80/vBC", "CST80/pICMS", "CST80/vICMS", "CST80/vCred", "CST81/CST",
                      "CST81/pRedBC", "CST81/vBC", "CST81/pICMS", "CST81/vICMS", "CST90/CST", "CST90/pRedBC", "CST90/vBC",
                      "CST90/pICMS", "CST90/vICMS", "CST90/vCred"});
        salvaParte(QStringLiteral("infCteComp"));
    }
}

} // namespace cv::cte

// ---- over the wire ----------------------------------------------------------------------------

namespace cv::cte {

namespace {


// No row and an empty value give the same empty text. Look-ups that must tell the two apart test
// the rows themselves and return an optional.
QString primeiraColuna(const data::DataPacket &p, int coluna = 0)
{
    return p.rows.isEmpty() ? QString() : p.rows.first().value(coluna).toString();
}

} // namespace

// The queries run through a stored function, so the methods below do not know the connection. It
// captures the broker by reference, which means the broker has to outlive this object.
ConsultasNoServidor::ConsultasNoServidor(remote::ConnectionBroker &operacional)
    : m_executa([&operacional](const QString &sql, const data::Params &params) {
          return operacional.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sql, params, -1}).packet;
      })
{
}

// Values travel as parameters and never as part of the statement, so quotes in a city's name or a
// document cannot change the query. The SQL is taken as UTF-8.
data::DataPacket ConsultasNoServidor::consulta(const char *sql, const data::Params &params)
{
    return m_executa(QString::fromUtf8(sql), params);
}

// The left join keeps the branch when its city has no match: the municipality code is then empty
// and the RNTRC is still returned. An unknown branch gives two empty texts.
ConsultasDoLote::DadosDaFilial ConsultasNoServidor::dadosDaFilial(const QString &filial)
{
    const data::DataPacket p = consulta("Select C.CodigoIBGE,F.RNTRC from Filial F left join Cidade C on (F.Cidade=C.Cidade and F.Uf=C.Uf) where F.Filial=:Filial",
        {data::Param{QStringLiteral("Filial"), filial}});
    return {primeiraColuna(p, 0), primeiraColuna(p, 1)};
}

// City and state go together because the same city name can exist in more than one state. Both
// have to match the stored text.
QString ConsultasNoServidor::codigoIbge(const QString &cidade, const QString &uf)
{
    return primeiraColuna(consulta("Select CodigoIBGE from Cidade where Cidade=:Cidade and Uf=:Uf",
                                         {data::Param{QStringLiteral("Cidade"), cidade}, data::Param{QStringLiteral("Uf"), uf}}));
}

std::optional<std::pair<QString, QString>> ConsultasNoServidor::nomeDoEmitente(const QString &instalacao, const QString &filial)
{
    // the branch's own row before the installation's general one
    const data::DataPacket p = consulta("Select xNome, xFant from CTeNomeDoEmitente where Instalacao=:Instalacao and (Filial=:Filial or Filial='') "
        "order by Filial desc",
        {data::Param{QStringLiteral("Instalacao"), instalacao}, data::Param{QStringLiteral("Filial"), filial}});
    // Up to two rows can match, and only the first is read, so the sort order of the query decides
    // which one wins. No row lets emitente fall back to the company's name.
    if (p.rows.isEmpty())
        return std::nullopt;
    return std::pair{p.rows.first().value(0).toString(), p.rows.first().value(1).toString()};
}

QString ConsultasNoServidor::chaveDoComplemento(const QString &dacteOrigem)
{
    return primeiraColuna(consulta("Select DACTEOrigemComplemento from Conhecimento where DACTEOrigemComplemento=:DACTEOrigemComplemento",
                                         {data::Param{QStringLiteral("DACTEOrigemComplemento"), dacteOrigem}}));
}

// The client and the seller are left joins, so a payer linked to a seller gives a result even if
// either record is missing, with empty texts in its place. One row is used at most.
std::optional<ConsultasDoLote::Vendedor> ConsultasNoServidor::vendedorDoPagador(const QString &cnpj)
{
    const data::DataPacket p = consulta("Select CV.Vendedor,V.Nome,C.Cobranca from ClienteVendedor CV left join Cliente C on (CV.Cnpj=C.Cnpj) left join Vendedor V "
        "on (CV.Filial=V.Filial and CV.Vendedor=V.Vendedor and CV.Filial=C.Filial and CV.Cnpj=C.Cnpj) where CV.Cnpj=:Cnpj LIMIT 1",
        {data::Param{QStringLiteral("Cnpj"), cnpj}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return Vendedor{primeiraColuna(p, 0), primeiraColuna(p, 1), primeiraColuna(p, 2)};
}

// Sorting by due date and taking one row gives the oldest open instalment, which is enough to
// decide on the financial block. The result is empty both when nothing is open and when the date
// is null.
std::optional<QDate> ConsultasNoServidor::vencimentoEmAberto(const QString &cnpj)
{
    const data::DataPacket p = consulta("Select CRD.Vencimento from ContaReceber CR left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and "
        "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) where CRD.SituacaoDaDuplicata=:SituacaoDaDuplicata and "
        "CR.Cnpj=:Cnpj order by CRD.Vencimento LIMIT 1",
        {data::Param{QStringLiteral("SituacaoDaDuplicata"), QStringLiteral("ABERTA")}, data::Param{QStringLiteral("Cnpj"), cnpj}});
    if (p.rows.isEmpty() || p.rows.first().value(0).isNull())
        return std::nullopt;
    return p.rows.first().value(0).toDate();
}

// The vehicle leads the join: an unknown plate and a vehicle without a driver both give an empty
// name, which complemento writes as a blank.
QString ConsultasNoServidor::motoristaDoVeiculo(const QString &placa)
{
    return primeiraColuna(consulta("Select M.nome from Veiculo V left join MotoristaProprietario M on (V.Motorista=M.CnpjCpf) where Placa=:Placa",
        {data::Param{QStringLiteral("Placa"), placa}}));
}

// The four parts together identify a tariff. The validity is passed as the text of the bill's
// column, so the server has to compare it in that form.
QString ConsultasNoServidor::observacaoDaTarifa(const QString &tabela, const QString &vigencia, const QString &rota, const QString &tarifa)
{
    return primeiraColuna(consulta("Select Observacao from TabelaDeFreteTarifa where Tabela=:Tabela and Vigencia=:Vigencia and Rota=:Rota and Tarifa=:Tarifa",
        {data::Param{QStringLiteral("Tabela"), tabela}, data::Param{QStringLiteral("Vigencia"), vigencia},
         data::Param{QStringLiteral("Rota"), rota}, data::Param{QStringLiteral("Tarifa"), tarifa}}));
}

QString ConsultasNoServidor::usuarioDaCotacao(const QString &filial, const QString &controle)
{
    return primeiraColuna(consulta("Select Usuario from Cotacao where FilialLancamento=:FilialLancamento and Controle=:Controle",
        {data::Param{QStringLiteral("FilialLancamento"), filial}, data::Param{QStringLiteral("Controle"), controle}}));
}

// An unknown pick-up gives an empty optional, while one that exists with blank fields gives a
// value; observacoes checks for both. The order of the three columns must match the order of the
// members filled below.
std::optional<ConsultasDoLote::Coleta> ConsultasNoServidor::coleta(const QString &filial, const QString &controle)
{
    const data::DataPacket p = consulta("Select Usuario,Coleta,FilialLancamento from Coleta where FilialLancamento=:FilialLancamento and Controle=:Controle",
        {data::Param{QStringLiteral("FilialLancamento"), filial}, data::Param{QStringLiteral("Controle"), controle}});
    if (p.rows.isEmpty())
        return std::nullopt;
    return Coleta{primeiraColuna(p, 0), primeiraColuna(p, 1), primeiraColuna(p, 2)};
}

// One call to the application server. monta reads the text by position, so its layout is part of
// the agreement with the server.
QString NumeracaoNoServidor::dataDoCTe(const QString &filial)
{
    return m_operacional.appServer().call(QStringLiteral("DataDoCTe"), {filial}).toString();
}

// Arguments go by position, so their order must match the server method. The state code is passed
// by reference and the server may replace it, which is why identidade hands over a local copy.
// Failures come out as exceptions, and identidade adds the bill and the key to them.
QString NumeracaoNoServidor::controleDeNumeracaoCTe(const QString &filialLancamento, const QString &controle, const QString &serie,
                                                    QString &codigoUF, const QString &lote, const QString &versao)
{
    return m_operacional.appServer()
        .call(QStringLiteral("ControleDeNumeracaoCTe"), {filialLancamento, controle, serie, remote::Arg::ref(codigoUF), lote, versao})
        .toString();
}

} // namespace cv::cte
