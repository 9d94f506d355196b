/*
 * Gives the bill-loading logic its access to the server, to the manifest's bill rows and to the
 * user. The screen sets busca, total and aplica before each addition: procura runs the query held
 * in busca, and grava writes the bill found as a new row and sends it through aplica. Starting
 * from an invoice, notas lists the candidates and conhecimentoDaNota turns the chosen one into a
 * new busca, which it runs through procura.
 */
#include "manifests/FonteDoManifesto.h"

#include "manifests/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"

namespace cv::manifests {

namespace {
data::Param parametroDaFonte(const char *nome, const QString &valor) { return data::Param{QLatin1String(nome), valor}; }
} // namespace

// Both pointers are kept and used by later calls but not deleted here, so the connection and the
// dataset must outlive this object.
FonteDoManifesto::FonteDoManifesto(remote::ConnectionBroker *operacional, data::ClientDataSet *conhecimentos, QStringList copiados)
    : m_operacional(operacional), m_conhecimentos(conhecimentos), m_copiados(std::move(copiados))
{
}

// Without a total function the answer is "unknown" rather than zero, and the caller can tell the
// two apart.
std::optional<double> FonteDoManifesto::totalSegurado() { return total ? total() : std::nullopt; }

// An empty result means either that no search was set or that it found no row. A failing query is
// not caught and goes on to the caller.
std::optional<ConhecimentoLido> FonteDoManifesto::procura()
{
    if (!busca)
        return std::nullopt;
    const data::DataPacket r = registers::consulta(m_operacional, busca->sql, busca->params);
    if (r.rows.isEmpty())
        return std::nullopt;
    return conhecimentoDaLinha(r);
}

// The reply is ignored; a refusal by the server is seen only if it arrives as an exception, which
// passes through to the caller.
void FonteDoManifesto::disponibiliza(const ConhecimentoLido &c, const QString &filialDestino)
{
    m_operacional->appServer().call(QStringLiteral("DisponibilizaConhecimento"),
                                    {c.filialLancamento, c.controle, filialDestino.trimmed()});
}

// A closed dataset counts as not containing the bill. Both columns are needed for a match, the
// launching branch and its control number.
bool FonteDoManifesto::estaNoManifesto(const ManifestoAtual &, const ConhecimentoLido &c)
{
    // the nested rows are the current manifest's only
    return m_conhecimentos->active() &&
           m_conhecimentos->locate(QStringLiteral("FilialLancamento;Controle"), QVariantList{c.filialLancamento, c.controle});
}

bool FonteDoManifesto::pergunta(const QString &texto) { return ui::askYesNo(texto); }

void FonteDoManifesto::informa(const QString &texto) { ui::showMessage(texto); }

std::optional<EmbarqueDaViagem> FonteDoManifesto::embarqueDaViagem(const QString &filialLancamento, const QString &controle)
{
    // the refusal stands without the names when they cannot be read
    try {
        // The columns are read by position, so the order in the query's select list must stay as
        // it is. A blank fourth column is treated like no row at all.
        const data::DataPacket r =
            registers::consulta(m_operacional, QString::fromUtf8(consulta::EmbarqueDaViagem),
                                {parametroDaFonte("FilialLancamento", filialLancamento), parametroDaFonte("Controle", controle)});
        if (r.rows.isEmpty() || r.rows.first().value(3).toString().trimmed().isEmpty())
            return std::nullopt;
        const auto &l = r.rows.first();
        return EmbarqueDaViagem{l.value(0).toString().trimmed(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
                                l.value(3).toString().trimmed()};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// Appends one row, fills it from the manifest, the bill and the logged-in user, posts it, and then
// has the screen apply it. The result is that of aplica.
bool FonteDoManifesto::grava(const ManifestoAtual &m, const ConhecimentoLido &c)
{
    data::ClientDataSet *d = m_conhecimentos;
    d->append();
    const std::pair<const char *, QString> chaves[] = {{"Filial", m.filial.trimmed()},
                                                       {"NumeroDaViagem", m.numeroDaViagem.trimmed()},
                                                       {"Serie", m.serie.trimmed()},
                                                       {"Manifesto", m.manifesto.trimmed()},
                                                       {"FilialLancamento", c.filialLancamento},
                                                       {"Controle", c.controle}};
    // These key fields are taken with fieldByName because the row makes no sense without them; the
    // copied columns below go through findField and are skipped when the dataset lacks them.
    for (const auto &[campo, valor] : chaves)
        d->fieldByName(QLatin1String(campo))->setValue(valor);
    for (const QString &campo : m_copiados)
        if (data::Field *f = d->findField(campo)) {
            const QVariant v = c.valor(campo.toLatin1().constData());
            // Only text is trimmed. "AB  " is stored as "AB", while a number such as 12.5 or a
            // date keeps its own type.
            f->setValue(v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
        }
    d->fieldByName(QStringLiteral("Usuario"))->setValue(shell::Config().Login.trimmed());
    d->post();
    // With no aplica set, posting the row locally already counts as success.
    return aplica ? aplica() : true;
}

// Without a branch the search goes by invoice number alone and cnpj is ignored. P0 changes meaning
// between the two queries: it is the number in the first and the branch in the second, where the
// number is P2.
QList<NotaAguardando> FonteDoManifesto::notas(const QString &numero, const QString &cnpj, const QString &filial)
{
    QString sql;
    data::Params p;
    if (filial.isEmpty()) {
        sql = QString::fromUtf8(consulta::NotasAguardando);
        p = {parametroDaFonte("P0", numero)};
    } else {
        sql = QString::fromUtf8(consulta::NotasAguardandoNaFilial);
        p = {parametroDaFonte("P0", filial), parametroDaFonte("P2", numero)};
        if (!cnpj.isEmpty()) {
            // The issuer's condition is glued to the end of the text, so the branch query has to
            // end where one more condition can follow.
            sql += QString::fromUtf8(consulta::ENotaDoEmitente);
            p.append(parametroDaFonte("P3", cnpj));
        }
    }
    const data::DataPacket r = registers::consulta(m_operacional, sql, p);
    QList<NotaAguardando> out;
    for (int i = 0; i < r.rows.size(); ++i) {
        const ConhecimentoLido l = conhecimentoDaLinha(r, i);
        out.append({l.filialAtual, l.filialLancamento, l.controle, l.valor("Situacao").toString().trimmed(), l.filialDestino});
    }
    return out;
}

// Looks up the bill's identifying values first, then searches with them. This overwrites busca,
// which keeps the new search after the call.
std::optional<ConhecimentoLido> FonteDoManifesto::conhecimentoDaNota(const NotaAguardando &n)
{
    const data::DataPacket r = registers::consulta(m_operacional, QString::fromUtf8(consulta::NumeroDoConhecimentoDaNota),
                                                   {parametroDaFonte("Filial", n.filialLancamento),
                                                    parametroDaFonte("Controle", n.controle)});
    if (r.rows.isEmpty())
        return std::nullopt;
    // The three columns feed P0, P1 and P2 in order, so the two queries have to change together.
    busca = ConsultaDoConhecimento{QString::fromUtf8(consulta::ConhecimentoPorNumero),
                                      {parametroDaFonte("P0", r.rows.first().value(0).toString().trimmed()),
                                       parametroDaFonte("P1", r.rows.first().value(1).toString().trimmed()),
                                       parametroDaFonte("P2", r.rows.first().value(2).toString().trimmed())}};
    return procura();
}

} // namespace cv::manifests
