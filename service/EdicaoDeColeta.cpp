/*
 * Holds the pickup edit's rules as functions without state or widgets: they take typed text or
 * stored values and return values, statements with their parameters, masks or messages. A search
 * goes through semTextoDeBusca for blank input, mascaraDaBusca for the field's mask and
 * leituraDaParte for the query. The status functions decide separately whether the order and its
 * observation lines may change.
 */
#include "service/EdicaoDeColeta.h"

#include "pickups/Consultas.h"
#include "platform/ui/EditMask.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QSet>

namespace cv::service::edicao {

QList<std::pair<QString, QVariant>> valoresDaNovaColeta(const pickups::cadastro::OrigemDaNovaColeta &o)
{
    // the centre takes the order by telephone: no pickup window, lunch or fee of its own
    static const QSet<QString> daCentral{QStringLiteral("Empresa"),         QStringLiteral("FilialOrigem"),
                                         QStringLiteral("Controle"),        QStringLiteral("Pedido"),
                                         QStringLiteral("PedidoDataHora"),  QStringLiteral("DataParaColeta"),
                                         QStringLiteral("RetirarAte"),      QStringLiteral("CifFob"),
                                         QStringLiteral("ColetaAutomatica"), QStringLiteral("SituacaoImpressao"),
                                         QStringLiteral("CadastroDestinatario"), QStringLiteral("FilialLancamento"),
                                         QStringLiteral("Usuario"),         QStringLiteral("SerieDaColeta"),
                                         QStringLiteral("Coleta")};
    QList<std::pair<QString, QVariant>> v = pickups::cadastro::valoresDaNovaColeta(o);
    // Filtering keeps the shared list's order and values; a name in the set that the shared list
    // lacks is not added.
    v.removeIf([](const std::pair<QString, QVariant> &c) { return !daCentral.contains(c.first); });
    return v;
}

LeituraDaParte leituraDaParte(BuscaDaCentral busca, const QString &digitado)
{
    namespace sql = pickups::consulta;
    LeituraDaParte l;
    l.texto = digitado;
    switch (busca) {
    case BuscaDaCentral::Telefone:
        l.sql = sql::ClientePorTelefoneDeColeta;
        l.parametros = {{QStringLiteral("Telefone"), digitado.trimmed()}, {QStringLiteral("P1"), QLatin1String(TelefoneDeColeta)}};
        break;
    case BuscaDaCentral::Fantasia:
        l.sql = sql::ClientePorFantasia;
        // Escaping comes before the wildcard is appended, so a typed "%" stays literal and only
        // the final one matches any ending.
        l.parametros = {{QStringLiteral("Fantasia"), shell::EscapaLike(digitado) + u'%'}};
        break;
    case BuscaDaCentral::RazaoSocial:
        l.sql = sql::ClientePorRazaoSocial;
        l.parametros = {{QStringLiteral("RazaoSocial"), shell::EscapaLike(digitado) + u'%'}};
        break;
    case BuscaDaCentral::Cnpj:
        // A CPF typed in the CNPJ field is converted first, so the text handed back and the bound
        // parameter are the same value.
        l.mascaraDeCpf = ui::cnpjFieldHoldsCpf(digitado);
        if (l.mascaraDeCpf)
            l.texto = shell::CpfDoTextoDoCnpj(digitado);
        l.sql = sql::RemetenteDoCadastro;
        l.parametros = {{QStringLiteral("Cnpj"), l.texto}};
        break;
    }
    return l;
}

QString mascaraDaBusca(BuscaDaCentral busca)
{
    return busca == BuscaDaCentral::Cnpj ? QString::fromLatin1(ui::masks::Cnpj) : QString();
}

bool semTextoDeBusca(const QString &texto)
{
    // An untouched CNPJ mask still holds its punctuation, so trimming alone would not show it as
    // empty.
    return texto.trimmed().isEmpty() || texto == QLatin1String(pickups::cadastro::MascaraVaziaDeCnpj);
}

QString linhaAposImpressao(const QDateTime &dataHoraDoServidor, const QString &login)
{
    // Sixteen characters keep the time to the minute: "05/03/2024 14:07:59" becomes "05/03/2024
    // 14:07".
    return QLatin1String(pickups::cadastro::InicioDaLinhaProtegida) + u' '
        + dataHoraDoServidor.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).left(16) + QStringLiteral(" POR: ") + login;
}

QString proximaLinhaDeObservacao(const QString &ultima) { return shell::IncrementaComZeros(ultima.trimmed(), 1, 3); }

QString coletaPodeSerAlterada(const QString &situacaoDaColeta)
{
    const QString s = situacaoDaColeta.trimmed();
    if (s == u"COLETA EFETUADA")
        return QString::fromUtf8(MensagemColetaBaixada);
    if (s == u"CANCELADA")
        return QString::fromUtf8(MensagemColetaCancelada);
    // An empty result means no objection, which also covers a blank or unknown status.
    return {};
}

// Stricter than coletaPodeSerAlterada: an unknown status blocks the lines here.
bool observacaoPodeMudar(const QString &situacaoDaColeta)
{
    const QString s = situacaoDaColeta.trimmed();
    return s.isEmpty() || s == u"AGUARDANDO COLETAR";
}

QString mascaraDoMotorista(const QString &motorista)
{
    // Lengths count punctuation: a formatted CPF has 14 characters, a formatted CNPJ 18.
    return QString::fromLatin1(motorista.trimmed().length() > 14 ? ui::masks::Cnpj : ui::masks::Cpf);
}

std::optional<QString> recusaDoMotorista(const QString &cnpjCpf)
{
    // In "00.000.000/0000-00" the hyphen is at index 15, in a formatted CPF at 11; the size test
    // keeps at(15) within range.
    if (cnpjCpf.size() >= 16 && cnpjCpf.at(15) == u'-')
        return QString::fromUtf8(MensagemMotoristaCnpj);
    return std::nullopt;
}

} // namespace cv::service::edicao
