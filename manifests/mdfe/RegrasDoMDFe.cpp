/*
 * Assembles the trip search of the MDF-e emission screen and the history texts for removed CT-es
 * and cancelled manifests. pesquisaDeMDFe first checks the typed text, then adds SQL fragments and
 * their parameters side by side, so that each placeholder gets its value. Nothing here runs a
 * query or shows a message: refusals and the request for confirmation go back to the caller in the
 * result.
 */
#include "manifests/mdfe/RegrasDoMDFe.h"

#include "manifests/Consultas.h"
#include "manifests/RegrasDaViagem.h"
#include "shell/PainelDePesquisa.h"

#include <QDateTime>

namespace cv::manifests::mdfe {

namespace {
// Values are sent as strings unless a type is given; the period limits are the ones that pass
// DateTime.
data::Param parametroDoMDFe(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}
} // namespace

// The condition is appended directly to the base statement, so it must bring its own leading space
// and keyword if the base text does not end with them.
QString sqlDaViagemMDFe(const char *condicao) { return QString::fromUtf8(consulta::ViagemMDFe) + QString::fromUtf8(condicao); }

data::Params paramsDoSped()
{
    // "MDF-e" is the texts' own name ("MDFe" would find none)
    return {parametroDoMDFe("Sped1", QStringLiteral("Ambos")), parametroDoMDFe("Sped2", QStringLiteral("MDF-e"))};
}

// For the other three kinds the dates passed to pesquisaDeMDFe have no effect.
bool usaPeriodo(TipoDePesquisa tipo) { return tipo == TipoDePesquisa::Motorista || tipo == TipoDePesquisa::Placa; }

// A caller must look at recusa first: when it is filled, sql and params are still empty.
// confirmaCurto does not stop the work, so the statement is complete and can run once the user
// agrees.
PesquisaDeMDFe pesquisaDeMDFe(TipoDePesquisa tipo, const QString &filial, const QString &texto, const QDate &inicio,
                              const QDate &fim)
{
    PesquisaDeMDFe p;
    p.texto = texto;
    const QString t = texto.trimmed();
    if (tipo == TipoDePesquisa::Motorista) {
        if (t.isEmpty()) {
            p.recusa = QString::fromUtf8("Você precisa digitar o nome do motorista para a pesquisa!");
            return p;
        }
        // The length is taken after trimming: " Ana " counts 3 and asks for confirmation, "Carlos"
        // counts 6 and does not.
        p.confirmaCurto = t.size() <= 5;
    }
    QString numero = t;
    if (tipo == TipoDePesquisa::Viagem || tipo == TipoDePesquisa::Manifesto) {
        // Trip and manifest searches accept only what numeroDoConhecimento can turn into a number.
        // The converted value replaces the typed one in both the parameter and texto, so the
        // screen can show what was really searched.
        const auto n = numeroDoConhecimento(t, QString());
        if (!n) {
            p.recusa = QString::fromUtf8("Digite apenas número para este campo!");
            return p;
        }
        numero = *n;
        p.texto = numero;
    }
    p.sql = QString::fromUtf8(consulta::ViagemMDFe) + QString::fromUtf8(consulta::ViagemMDFePesquisa);
    p.params = paramsDoSped();
    p.params << parametroDoMDFe("Filial", filial.trimmed()) << parametroDoMDFe("Serie", QLatin1String(SerieMDFe));
    // The period's SQL and its two parameters depend on the same test, so the statement never has
    // one without the other.
    if (usaPeriodo(tipo)) {
        p.sql += QString::fromUtf8(consulta::ViagemMDFePeriodo);
        p.params << parametroDoMDFe("Inicio", shell::inicioDoDia(inicio), data::FieldType::DateTime)
                 << parametroDoMDFe("Fim", shell::fimDoDia(fim), data::FieldType::DateTime);
    }
    // Exactly one kind condition closes the statement. There is no default branch, which lets a
    // compiler warn when a new enumerator is left out.
    switch (tipo) {
    case TipoDePesquisa::Motorista:
        p.sql += QString::fromUtf8(consulta::ViagemMDFeMotorista);
        // The name is wrapped for a match anywhere in the field: "SILVA" becomes "%SILVA%". The
        // plate, in contrast, is passed without wildcards.
        p.params << parametroDoMDFe("Motorista", u'%' + t + u'%');
        break;
    case TipoDePesquisa::Placa:
        p.sql += QString::fromUtf8(consulta::ViagemMDFePlaca);
        p.params << parametroDoMDFe("Placa", t);
        break;
    case TipoDePesquisa::Viagem:
        p.sql += QString::fromUtf8(consulta::ViagemMDFeNumero);
        p.params << parametroDoMDFe("NumeroDaViagem", numero);
        break;
    case TipoDePesquisa::Manifesto:
        p.sql += QString::fromUtf8(consulta::ViagemMDFeManifesto);
        p.params << parametroDoMDFe("Manifesto", numero);
        break;
    case TipoDePesquisa::ChaveDamdfe:
        p.sql += QString::fromUtf8(consulta::ViagemMDFeDamdfe);
        p.params << parametroDoMDFe("DAMDFE", t);
        break;
    }
    return p;
}

// Branch and trip are trimmed, while the manifest is used as received. With "01 ", "123" and "45"
// the text has "Viagem nº 01-123 / Manifesto nº 45".
QString historicoRetiradaDoCTe(const QString &filial, const QString &viagem, const QString &manifesto)
{
    return QString::fromUtf8("CT-e foi Excluido na Viagem nº ") + filial.trimmed() + u'-' + viagem.trimmed() +
           QString::fromUtf8(" / Manifesto nº ") + manifesto + QStringLiteral(" e Disponibilizado para Embarque Novamente.");
}

// Puts the cancellation in front of the full removal text, so a change to that wording alters both
// histories.
QString historicoCancelamentoAntesDoEnvio(const QString &filial, const QString &viagem, const QString &manifesto)
{
    return QStringLiteral("Manifesto Cancelado antes do Envio para SEFAZ - ") + historicoRetiradaDoCTe(filial, viagem, manifesto);
}

} // namespace cv::manifests::mdfe
