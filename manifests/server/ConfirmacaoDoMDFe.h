#pragma once
// The server's own confirmation of the MDF-e states a workstation reports (a closing, a
// cancellation, the situation of a manifest whose protocol was lost): the manifest keeps its
// status, its text saying it waits (cte::server::TextoAguardandoConfirmacao), until the server
// asks SEFAZ the MDF-e's situation with the branch's certificate and stores what SEFAZ answered.
//
//     aguardaConfirmacaoDoMDFe(c, manifesto, chave, "encerramento");   // in the call's transaction
//     ConfirmadorDoMDFe(database).confirmaAgora(filial);             // after the commit
//
// The server module runs a ConfirmadorDoMDFe in the background: every 20 seconds it asks again
// for the manifests still waiting (SEFAZ out of reach, a certificate that would not open).

#include "appserver/Server.h"
#include "manifests/server/ServidorMDFe.h"

#include "fiscaldocs/cte_mdfe/MDFe.h"

#include <QString>

#include <memory>

class QTemporaryDir;

namespace cv::db { class Database; class Connection; }

namespace cv::manifests::server {

// The MDF-e component set up on the server with the branch's certificate, which leaves the
// database only into a private folder of the installation, removed with it; the SEFAZ answers'
// files land in that folder too. Refused (data::RemoteError) to a branch without its
// certificate on the server.
struct ComponenteDoServidor {
    ComponenteDoServidor();
    ~ComponenteDoServidor();
    fiscal::mdfe::TfdMDFe mdfe;
    std::unique_ptr<QTemporaryDir> pasta;
};
std::unique_ptr<ComponenteDoServidor> componenteDoServidor(db::Connection &c, const QString &filial);

// Marks the authorised manifest of key `chave` waiting for the server's confirmation, in the
// caller's transaction. Refused (data::RemoteError "refused") for a branch without its
// certificate on the server, saying to store it in the CT-e settings; `oQue` names what the
// workstation reported ("encerramento", "cancelamento").
void aguardaConfirmacaoDoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &oQue);

// Stores on the waiting manifest `m` of key `chave` what SEFAZ's situation answer `retorno`
// says, in the caller's transaction: "132" (closed) stores "135", "101" stores "101" with the
// cancellation event SEFAZ registered (its protocol and procEventoMDFe), "100" gives a manifest
// not at "100" its authorisation back with SEFAZ's protocol; "100" on an authorised manifest and
// "217" leave the status as it was and say the report was not confirmed. Returns the status the
// manifest holds afterwards, or empty when the answer is none of these (it keeps waiting).
QString aplicaSituacaoDoMDFe(db::Connection &c, const ManifestoDoMDFe &m, const QString &chave, const QString &retorno);

struct ResumoDaConfirmacao {
    int confirmados = 0, naoConfirmados = 0, falhas = 0;
};

class ConfirmadorDoMDFe : public appserver::BackgroundWork {
public:
    explicit ConfirmadorDoMDFe(db::Database &banco, int intervaloMs = 20000);
    ~ConfirmadorDoMDFe() override;
    ConfirmadorDoMDFe(const ConfirmadorDoMDFe &) = delete;
    ConfirmadorDoMDFe &operator=(const ConfirmadorDoMDFe &) = delete;

    void start() override;
    void stop() override;

    // The waiting manifests of `filial` (every branch when empty), asked now in the caller's thread.
    ResumoDaConfirmacao confirmaAgora(const QString &filial = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace cv::manifests::server
